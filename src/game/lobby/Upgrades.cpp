/*
 * Checks and takes the price of an upgrade, then runs the pause and effect that go with it. A
 * purchase compares what is held with the price before it takes anything, so a refusal leaves the
 * record as it was.
 */
#include "game/lobby/Upgrades.h"

#include "engine/tween/Tweens.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/ui/UIBase.h"

namespace game {
namespace {

bool Suffices(int held, int needed, Tip refusal) {
  if (held < needed) UIBase::SetTips(TextOf(refusal));
  return held >= needed;
}

}  // namespace

// Shows no toast, unlike the purchases below. Those do not look at kMaxUpgradeLevel, so the cap is
// for the caller to keep.
bool CanLevelUp(int level, int cards, int price) {
  return level < kMaxUpgradeLevel && cards >= CardsNeededAt(level) && Save().PlayerMoney >= price;
}

bool SpendGold(int price, bool addsPower) {
  if (!Suffices(Save().ReviveGoldCoins, price, Tip::NotEnoughGold)) return false;
  Hub().AddPlayerGold(-price, true, addsPower);
  return true;
}

bool BuyLevel(int& level, int price, MissionIndex mission) {
  if (!Suffices(Save().PlayerMoney, price, Tip::NotEnoughMoney)) return false;
  Hub().AddPlayerMoney(-price, true, true);
  ++level;
  AddClamped(Save().NowMissionTarget.at(mission), 1);
  return true;
}

// Cards are tested first but taken last, because BuyLevel can still refuse for lack of money.
// `needed` is read before the level rises: level 2 costs 30 cards, while the formula would give 40
// after the increment.
bool BuyLevelWithCards(int& level, int& cards, int price, MissionIndex mission) {
  const int needed = CardsNeededAt(level);
  if (!Suffices(cards, needed, Tip::NotEnoughCards) || !BuyLevel(level, price, mission)) return false;
  cards -= needed;
  return true;
}

// The second timer writes through the reference, so `canUpdate` must be a field that outlives this
// call, not a local variable.
void HoldUpgrades(const engine::AnyObject& page, bool& canUpdate) {
  constexpr float kHoldSeconds = 0.4f;
  canUpdate = false;
  // Timers, since a change of tab would end a routine and leave the top bar with the old fight power.
  tween::After(page, kHoldSeconds / 2, [] { Hub().ShowPowerFight(); });
  tween::After(page, kHoldSeconds, [&canUpdate] { canUpdate = true; });
}

void PlayAt(const engine::Ref<engine::ParticleSystem>& effect, engine::Vec3 position) {
  effect->Owner().SetPosition(position);
  effect->Play();
}

}  // namespace game
