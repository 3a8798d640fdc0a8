#pragma once

#include <array>
#include <string>

#include "game/data/SaveData.h"
#include "game/lobby/equipment/InventoryInformation.h"

namespace game {

/// One piece of equipment as a value: all that moves with it from slot to slot.
struct Equipment {
  static constexpr int kMaxStar = OneEquipData::kMaxStar;
  /// ATK, HP, MP and DB.
  using Values = std::array<float, 4>;
  struct SkillStat {
    std::string name;
    float value = 0;
  };

  Equipment() = default;
  /// With fresh stats.
  Equipment(const InventoryInformation& entry, int itemStar);

  /// Rolls the stats anew.
  void Strengthen();
  /// Gains a star, with stats that grow from those of the piece it has absorbed.
  void UpStar(const Values& absorbed);
  bool CanMergeWith(const Equipment& other) const;
  /// What it adds to the fight power while it is worn.
  int StarValue() const;

  InventoryInformation information;
  int star = 1;
  Values currentPropertyValue{};
  int currentStrengthenPrice = 0;
  int currentSellPrice = 0;
  float currentSkillCD = 0;
  /// The first two stats that its skill has; one that is missing has no name.
  std::array<SkillStat, 2> currentShowSkill;

 private:
  Values FreshValues() const;
  void GetSkillValue();
};

}  // namespace game
