/*
 * Builds the pools from which cards are drawn and records the cards a player gets. A card is just
 * a kind and an id, and its name, picture and stars are looked up in the game data when asked for.
 * Ids count from 1, so the save's lists are read at id - 1.
 */
#include "game/rewards/Card.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/Numbers.h"
#include "game/data/Lookups.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

/// Every player begins with a card of these, so they are never news.
constexpr std::array kStartingSkills = {2, 5, 7, 9};

std::vector<Card> PoolOf(const auto& rows, int star, bool isSkill) {
  std::vector<Card> pool;
  for (const auto& row : rows) {
    if (row.Star == star) pool.push_back({isSkill, row.ID});
  }
  return pool;
}

}  // namespace

std::vector<Card> Card::SkillPool() { return PoolOf(MyGame::Instance().m_skillDatas, 1, true); }
std::vector<Card> Card::GunPool(int star) { return PoolOf(MyGame::Instance().m_gunData, star, false); }
Card Card::RandomSkill() { return engine::Random::Pick(SkillPool()); }
Card Card::RandomGun(int star) { return engine::Random::Pick(GunPool(star)); }

void Card::Grant(int copies) const {
  SaveData& save = Save();
  // A reference into the save, so the addition at the end changes the record itself.
  int& held = (isSkill ? save.SkillCardNumList : save.WeaponCardNumList).at(id - 1);
  const int level = (isSkill ? save.SkillLevelList : save.WeaponLevelList).at(id - 1);
  const bool isFamiliar = isSkill && std::count(kStartingSkills.begin(), kStartingSkills.end(), id) > 0;
  // Tested before the copies are added, since held would no longer be 0 afterwards. A level above
  // 0 means that the card was owned before, even with no copies left.
  if (held == 0 && level == 0 && !isFamiliar) (isSkill ? save.NewNewSkill : save.NewNewWeapon).at(id - 1) = 1;
  AddClamped(held, copies);
}

const std::string& Card::Name() const {
  return isSkill ? SkillDataManager::GetSkillInfo(id)->Name : GunDataManager::GetGunInfo(id)->Name;
}

ResourceMananger::SpriteAsset Card::Picture() const {
  return isSkill ? ResourceMananger::GetSkillSprite(SkillDataManager::GetSkillInfo(id)->SkillType)
                 : ResourceMananger::GetWeaponSprite(id);
}

// The 0 for skills is also used by CardFace, as the index of their background and to light no
// stars.
int Card::Stars() const { return isSkill ? 0 : GunDataManager::GetGunInfo(id)->Star; }

}  // namespace game
