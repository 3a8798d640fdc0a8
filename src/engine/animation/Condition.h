#pragma once

#include <string>

namespace engine {

/// A test of one of an animator's parameters.
class Condition {
 public:
  /// `Name`, `!Name`, or `Name` with `<`, `>`, `==` or `!=` and a whole number. Throws a ContentError for
  /// anything else.
  explicit Condition(const std::string& text);

  const std::string& Parameter() const { return parameter_; }
  bool HoldsFor(int value) const;

 private:
  enum class Relation { Less, Greater, Equal, Unequal };

  std::string parameter_;
  Relation relation_ = Relation::Unequal;
  int operand_ = 0;
};

}  // namespace engine
