/*
 * Parses a condition once into parameter, relation and number, rewriting the short forms so that a
 * single path reads them all.
 */
#include "engine/animation/Condition.h"

#include <charconv>

#include "engine/core/Errors.h"

namespace engine {

Condition::Condition(const std::string& text) {
  std::string compact = text;
  std::erase(compact, ' ');
  // `!Name` becomes `Name==0`, and a bare `Name` is tested with `!=0`. `!Name<3` turns into
  // `Name<3==0`, which is refused because the number must reach the end of the text.
  if (compact.starts_with('!')) compact = compact.substr(1) + "==0";
  const size_t signAt = compact.find_first_of("<>=!");
  parameter_ = compact.substr(0, signAt);
  const std::string test = signAt == std::string::npos ? "!=0" : compact.substr(signAt);

  static constexpr std::pair<std::string_view, Relation> kSigns[] = {
      {"<", Relation::Less}, {">", Relation::Greater}, {"==", Relation::Equal}, {"!=", Relation::Unequal}};
  for (const auto& [sign, relation] : kSigns) {
    if (parameter_.empty() || !test.starts_with(sign)) continue;
    relation_ = relation;
    const char* end = test.data() + test.size();
    const auto [stop, fault] = std::from_chars(test.data() + sign.size(), end, operand_);
    if (fault == std::errc() && stop == end) return;
  }
  throw ContentError("\"" + text + "\" is no condition; write Name, !Name or Name < 3 (also >, == and !=)");
}

bool Condition::HoldsFor(int value) const {
  if (relation_ == Relation::Less) return value < operand_;
  if (relation_ == Relation::Greater) return value > operand_;
  // For Unequal with operand 3, value 5 gives false == false, so it holds.
  return (value == operand_) == (relation_ == Relation::Equal);
}

}  // namespace engine
