/*
 * Keeps the tally of kills and money during a battle and picks what a dead enemy leaves behind.
 * The count of dead raised here is also what the last-shot test and its verdict read.
 */
#include "engine/core/Random.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/HeroWeaponManager.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

std::vector<int> DroppableSkills() {
  std::vector<int> ids;
  for (int id = 1; id <= std::ssize(Save().SkillLevelList); ++id) {
    const auto skill = static_cast<SkillType>(id);
    if (skill == SkillType::DoubleMoney || skill == SkillType::BulletInfinite) continue;
    if (Save().HasSkill(id)) ids.push_back(id);
  }
  return ids;
}

}  // namespace

void CharacterControllerr::SetShotWared(int count, bool isHead, int money) {
  shotAwared += count;
  if (isHead) ++headCount;
  ++shotDieCout;
  AddClamped(Save().GunsKillNumList.at(MainWeaponId - 1), 1);
  const double earned = IAmMoneyDouble ? 2.0 * money : money;
  AddClamped(AweredMoney, earned);
  // The hub gets the whole doubled sum, not just the bonus: 50 is booked as 100 in both totals.
  if (IAmMoneyDouble) AddClamped(Hub().DoubleMoney, earned);
}

void CharacterControllerr::SendCharactorInfo() {
  MediumManager& hub = Hub();
  hub.FinalHp = GetHpRatio();
  hub.shotAwared = shotAwared;
  hub.headCount = headCount;
  hub.shotDieCount = shotDieCout;
  hub.ZombieMoney = AweredMoney;
}

void CharacterControllerr::DropItem(Vec3 DropPos) {
  const bool Dropweapon = engine::Random::Value() > 0.5f;
  std::vector<int>& candidates = Dropweapon ? GetHaveWeaponList : GetHaveSkillList;
  // A list is filled once and then reused for as long as it has entries. If it stays empty nothing
  // is dropped; the other kind is not tried instead.
  if (candidates.empty()) candidates = Dropweapon ? DroppableGuns() : DroppableSkills();
  if (candidates.empty()) return;
  heroweaponManager->CreateBox(DropPos, Dropweapon, Owner().Position(), engine::Random::Pick(candidates));
}

// Ids come in ascending order, so owning 1, 4 and 7 gives 4 and 7, and owning a single gun gives
// none.
std::vector<int> CharacterControllerr::DroppableGuns() {
  std::vector<int> ids;
  for (int id = 1; id <= kGunCount; ++id) {
    if (Save().HasGun(id)) ids.push_back(id);
  }
  // The first one needs no rounds.
  if (!ids.empty()) ids.erase(ids.begin());
  return ids;
}

}  // namespace game
