/*
 * Rebuilds an enum's names and values from its source text, then looks them up by linear search.
 * Where members share a value, NameOf gives the first declared.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Strings.h"

namespace engine {

EnumMembers::EnumMembers(std::string_view declaration) {
  int next = 0;
  for (const std::string_view member : Split(declaration, ',')) {
    const std::vector<std::string_view> sides = Split(member, '=');
    if (Trim(sides[0]).empty()) continue;
    // A given value restarts the count: `A, B = 5, C` gives 0, 5 and 6.
    if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
    members_.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::string EnumMembers::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumMembers::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
