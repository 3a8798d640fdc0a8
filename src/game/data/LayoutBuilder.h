#pragma once

#include <map>

#include "engine/core/Random.h"
#include "game/data/LevelData.h"
#include "game/data/records/WaveDataStage.h"
#include "game/data/records/ZombiesData.h"

namespace game {

/// Draws a wave layout from the enemy and stage tables. A stage that cannot be drawn throws.
class LayoutBuilder {
 public:
  LayoutBuilder(const std::vector<ZombiesData>& enemies, engine::RandomStream& random);

  Class::LevelData LoadData(const std::vector<WaveDataStage>& stages);

  /// Takes away or repeats one of the weakest critters, when the wave is over or under its budget.
  void Correct(std::vector<int>& crittersList, int budget) const;

 private:
  using Kind = GameEnum::Boos_Critters;

  Class::waveData AnalysisWaveData(const WaveDataStage& stage, int wave);
  /// The mean strength of the first critter of each of these groups.
  float GetZOmbiesSumAtk(const std::string& letters);
  std::vector<int> GetZombiesData(const std::string& letters, int count, Kind kind);
  float StrengthOf(int id) const;

  const std::vector<ZombiesData>& enemies_;
  engine::RandomStream& random_;
  std::map<Kind, std::map<ZombiesLevel, std::vector<int>>> zombiesdata;
};

}  // namespace game
