/*
 * Formats a number of seconds as padded hours, minutes and seconds; the short form trims the long
 * one.
 */
#include "game/rewards/Countdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/core/Numbers.h"

namespace game {

std::string CountdownText(double seconds) {
  const int whole = std::max(ToInt(seconds), 0);
  return fmt::format("{:02}h{:02}m{:02}s", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string ShortCountdownText(double seconds) {
  std::string text = CountdownText(seconds);
  // Hours must go first, since only a leading part matches: 5 seconds ends as "05s", while
  // "01h00m05s" stays whole.
  for (const std::string_view zero : {"00h", "00m"}) {
    if (text.starts_with(zero)) text.erase(0, zero.size());
  }
  return text;
}

}  // namespace game
