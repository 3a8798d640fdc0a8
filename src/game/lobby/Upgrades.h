#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/data/SaveData.h"

// The rules that the weapon, skill and attribute pages share.
namespace game {

/// Positions in the record's mission lists.
enum MissionIndex { kStagesPassed, kGunUpgrades, kSkillUpgrades, kAttributeUpgrades };

/// What a gun or a skill at this level needs for the next.
constexpr int CardsNeededAt(int level) { return level * 10 + 10; }

/// Those that come with a gun that is bought for gold.
inline constexpr int kCardsWithPurchase = 30;

/// The record counts the first visits to a page.
inline void CountVisit(int& visits) {
  if (visits < kCountedVisits) ++visits;
}

bool CanLevelUp(int level, int cards, int price);

// Each either takes its whole price, or shows a toast that says what is lacking and changes nothing.
bool SpendGold(int price, bool addsPower);
bool BuyLevel(int& level, int price, MissionIndex mission);
bool BuyLevelWithCards(int& level, int& cards, int price, MissionIndex mission);

/// Clears `canUpdate` for the moment after an upgrade, and shows the new fight power half way through.
void HoldUpgrades(const engine::AnyObject& page, bool& canUpdate);

void PlayAt(const engine::Ref<engine::ParticleSystem>& effect, engine::Vec3 position);

}  // namespace game
