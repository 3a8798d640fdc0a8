#include "game/core/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Strings.h"

namespace game {

int ToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string ShortDecimal(float value) { return fmt::format("{:.7G}", value == 0 ? 0.f : value); }

std::string Fixed(double value, int decimals) {
  // The nudge makes a half that binary fractions hold as slightly less still round up.
  constexpr double kNudge = 1 + 1e-14;
  const double scale = std::pow(10, decimals);
  const double rounded = std::round(value * scale * kNudge) / scale;
  return fmt::format("{:.{}f}", rounded == 0 ? 0. : rounded, decimals);
}

std::string Fixed(float value, int decimals) {
  return Fixed(engine::ParseNumber<double>(ShortDecimal(value)).value_or(value), decimals);
}

}  // namespace game
