/*
 * Walks the boss to its slot and occupies it there without first asking whether it is held.
 */
#include "game/enemies/SummonZombies.h"

#include "game/enemies/HeroMananger.h"

namespace game {
namespace {

constexpr float kFacingTheHorde = -55.83f;

}  // namespace

void SummonZombies::RunMove() {
  if (Approach()) return;
  HeroMananger::_HeroMananger->Occupy(point, heroesData.AttackType);
  Arrive(kFacingTheHorde);
}

}  // namespace game
