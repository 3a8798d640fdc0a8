#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enum class whose members can be named and parsed. A member's value, where
/// one is given, is a decimal literal.
#define NAMED_ENUM(Name, ...)                                            \
  enum class Name : int { __VA_ARGS__ };                                 \
  [[maybe_unused]] inline const ::engine::EnumMembers& MembersOf(Name) { \
    static const ::engine::EnumMembers members(#__VA_ARGS__);            \
    return members;                                                      \
  }                                                                      \
  static_assert(true)

namespace engine {

class EnumMembers {
 public:
  struct Member {
    std::string name;
    int value;
  };

  /// From the text between an enumeration's braces.
  explicit EnumMembers(std::string_view declaration);

  const std::vector<Member>& All() const { return members_; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Member> members_;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { MembersOf(value); };

/// The member's name; a value that no member has is written as its number.
template <NamedEnum T>
std::string NameOf(T value) {
  return MembersOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
  const std::optional<int> value = MembersOf(T{}).ValueOf(name);
  return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

/// Whether a member has this value.
template <NamedEnum T>
bool IsMember(T value) {
  const auto& members = MembersOf(value).All();
  return std::ranges::any_of(members,
                             [&](const auto& member) { return member.value == static_cast<int>(value); });
}

/// Every member, in declaration order.
template <NamedEnum T>
std::vector<T> AllOf() {
  std::vector<T> values;
  for (const auto& member : MembersOf(T{}).All()) values.push_back(static_cast<T>(member.value));
  return values;
}

}  // namespace engine
