/*
 * Turns a gun's data and upgrade level into the figures, bar shares and texts of the menus.
 */
#include "game/lobby/GunStats.h"

#include "engine/core/Strings.h"
#include "game/core/Numbers.h"

namespace game {

std::array<GunStat, 4> StatsOf(const GunData& gun, int level) {
  const auto clip = static_cast<float>(gun.RoundsAt(level));
  // With ShotSpeed 0.1, a clip of 30, ReloadTime 2, SecondHurt 50 and level 2: (3 + 2) * 60 / 30 =
  // 10. The clip must not be 0.
  const float damage =
      (gun.ShotSpeed * clip + gun.ReloadTime) * static_cast<float>(gun.SecondHurt + 5 * level) / clip;
  // A base of 6 at level 2 gives the value 62 and the share 0.4.
  const auto rating = [step = static_cast<float>(level)](float base) {
    return GunStat{base * 10 + step, (base + step) / 20, ShortDecimal(base * 10 + step)};
  };
  return {GunStat{damage, damage / 50, Fixed(damage, 1)}, GunStat{clip, clip / 100, ShortDecimal(clip)},
          rating(gun.Firefate), rating(gun.Reload)};
}

std::string StrengthBonusText(const GunStat& power, int strengthenLevel) {
  if (strengthenLevel <= 0) return {};
  // Parsed back from the text so that the bonus fits the rounded figure on screen: "100.0" at
  // level 2 gives "+6.0". Unreadable text counts as 0.
  const float shown = engine::ParseNumber<float>(power.text).value_or(0);
  return "+" + Fixed(static_cast<float>(strengthenLevel) * 0.03f * shown, 1);
}

}  // namespace game
