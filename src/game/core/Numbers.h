#pragma once

#include <string>

namespace game {

/// The whole part, stopping at an int's limits; 0 for not-a-number.
int ToInt(double value);
/// Adds, stopping at an int's limits.
inline void AddClamped(int& total, double amount) { total = ToInt(total + amount); }

/// With at most seven significant digits and no trailing zeros: "12.5", "3".
std::string ShortDecimal(float value);
/// With this many decimals, halves rounded away from zero: the formats "f0", "f1" and "f2".
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);

}  // namespace game
