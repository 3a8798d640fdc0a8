/*
 * Builds an enemy's abilities up front and hands control to one of them at a time. TriggleEvent
 * ends the running ability, starts the new one if it is still unused, and records it in
 * ThisspecialEnemy. OnUpdate forwards the tick to whichever ability is recorded there. The value
 * One means that none is, and it has no object in the map.
 */
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"

#include "game/enemies/abilities/OneOffAbilities.h"
#include "game/enemies/abilities/RepeatingAbilities.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {

using enum SpecialEnemy;

SpecialZombiesBasicMananger::SpecialZombiesBasicMananger(ZombiesBasic& zombie) : zombie(zombie) {
  // Lookups go through at(), which throws for a missing key, so a kind that can be triggered needs
  // its entry here.
  zombiesDic[Destruction] = std::make_unique<SpecialDestruction>(zombie);
  zombiesDic[Dash] = std::make_unique<SpecialDash>(zombie);
  zombiesDic[Invincible] = std::make_unique<SpecialInvincible>(zombie);
  zombiesDic[Resurgence] = std::make_unique<SpecialResurgence>(zombie);
  zombiesDic[Cure] = std::make_unique<SpecialCure>(zombie);
  zombiesDic[Crawl] = std::make_unique<SpecialCrawl>(zombie);
  zombiesDic[Summon] = std::make_unique<SpecialSummon>(zombie);
  zombiesDic[Fission] = std::make_unique<SpecialFission>(zombie);
  zombiesDic[PenHuo] = std::make_unique<SpecialFlame>(zombie);
  zombiesDic[Snake] = std::make_unique<SpecialSnake>(zombie);
}

SpecialBasic* SpecialZombiesBasicMananger::TriggleEvent(SpecialEnemy specialEnemy) {
  if (specialEnemy == ThisspecialEnemy || specialEnemy == One) return nullptr;
  // Has to precede the assignment below, because CoerceStop finds the ability to end through
  // ThisspecialEnemy.
  CoerceStop();
  SpecialBasic& ability = GetZombiesSpecialStaet(specialEnemy);
  // An ability whose state has moved on from One becomes the running one again without a second
  // OnStart, and the animation state is then left alone.
  if (IsUnused(specialEnemy)) {
    zombie.FsmCom->OnExit();
    ability.OnStart();
  }
  ThisspecialEnemy = specialEnemy;
  return &ability;
}

void SpecialZombiesBasicMananger::CoerceStop() {
  if (ThisspecialEnemy != One) GetZombiesSpecialStaet(ThisspecialEnemy).OnExit();
}

void SpecialZombiesBasicMananger::OnUpdate() {
  if (ThisspecialEnemy != One) GetZombiesSpecialStaet(ThisspecialEnemy).OnUpdate();
}

bool SpecialZombiesBasicMananger::IsUnused(SpecialEnemy specialEnemy) const {
  return GetZombiesSpecialStaet(specialEnemy).zombiesSpecialStaet == SpecialBasic::State::One;
}

}  // namespace game
