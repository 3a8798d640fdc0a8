/*
 * Works out the stats, prices and skill read-out of one piece from its catalogue rows and its
 * star. A new piece starts from the row's values for its star; after that, strengthening rolls
 * them again and merging scales them up. Both prices stay at the row's price times the star.
 */
#include "game/lobby/equipment/Equipment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr int kStarValues[Equipment::kMaxStar] = {200, 500, 1200, 2000, 3000};
constexpr float kWorstRoll = 0.5f;
constexpr float kBestRoll = 1.5f;

float ToTenths(float value) { return std::round(value * 10) / 10; }

}  // namespace

// The members are initialised in the order of their declaration: FreshValues reads `information`
// and `star`, and the prices read `star`, so those two must stay declared first.
Equipment::Equipment(const InventoryInformation& entry, int itemStar)
    : information(entry),
      star(std::max(itemStar, 1)),
      currentPropertyValue(FreshValues()),
      currentStrengthenPrice(entry.equipData->StrengthenPrice * star),
      currentSellPrice(entry.equipData->SellPrice * star) {
  GetSkillValue();
}

// Rolls from the catalogue's values, not from the current ones, so repeated rolls do not build on
// each other. A base of 20 gives 10 to 30 each time.
void Equipment::Strengthen() {
  currentPropertyValue = FreshValues();
  for (float& value : currentPropertyValue)
    value = ToTenths(engine::Random::Range(value * kWorstRoll, value * kBestRoll));
}

// Dividing by the old star gives the value for one star: 10 at two stars becomes 15 at three. The
// absorbed piece must have had the same star as this one, which CanMergeWith ensures. At kMaxStar
// nothing grows.
void Equipment::UpStar(const Values& absorbed) {
  const int before = std::exchange(star, std::min(star + 1, kMaxStar));
  currentPropertyValue = absorbed;
  for (float& value : currentPropertyValue) value = ToTenths(value / before * star);
  currentStrengthenPrice = star * (currentStrengthenPrice / before);
  currentSellPrice = star * (currentSellPrice / before);
}

// Compares the rows' addresses, so both pieces must come from the same loaded table.
bool Equipment::CanMergeWith(const Equipment& other) const {
  return information.equipData == other.information.equipData && star == other.star && star < kMaxStar;
}

int Equipment::StarValue() const { return star <= kMaxStar ? kStarValues[star - 1] : 0; }

Equipment::Values Equipment::FreshValues() const { return information.equipData->ValuesAt(star); }

// Keeps the first two stats that are not zero, in the order of the table; a third is left out.
// With only Hp 50, FreezeTime 2 and Range 3 set, it shows HP and FT.
void Equipment::GetSkillValue() {
  const EquipskillData* skill = information.equipskillData;
  if (!skill) return;
  const std::pair<const char*, float> skillDatas[] = {
      {"ATK:", skill->Damage},     {"HP :", skill->Hp},           {"FT :", skill->FreezeTime},
      {"PT :", skill->PrimerTime}, {"ATK:", skill->PrimerDamage}, {"DEF:", skill->LessDamage},
      {"ATK:", skill->MoreDamage}, {"RAN:", skill->Range},        {"NUM:", skill->Count}};
  auto shown = currentShowSkill.begin();
  for (const auto& [name, value] : skillDatas) {
    if (value != 0 && shown != currentShowSkill.end()) *shown++ = {name, value};
  }
  currentSkillCD = skill->CDmax;
}

}  // namespace game
