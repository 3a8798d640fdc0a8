#pragma once

#include <string>

namespace game {

// Both drop the fraction of a second, and show nothing below zero.

/// "00h02m05s".
std::string CountdownText(double seconds);
/// Without the leading parts that are zero: "02m05s".
std::string ShortCountdownText(double seconds);

}  // namespace game
