#pragma once

#include "game/data/DataModel.h"

namespace game {

/// One stage: its battlefield, its rewards, and the budget that its waves are drawn from.
struct WaveDataStage : DataModel {
  int ID = 0;
  int WaveType = 0;
  int Bronze = 0;
  int Silver = 0;
  int Gold = 0;
  int Wave = 0;
  int WaveCount = 0;
  std::string Level;
  std::string BossLevel;
  int BossCount = 0;
  float LevelHp = 0;
  int WaveB = 0;
  int RunRatio = 0;
  int WaveCountB = 0;
  float HpTest = 0;

  void Columns(auto& column) {
    VISIT_FIELDS(column, ID, WaveType, Bronze, Silver, Gold, Wave, WaveCount, Level, BossLevel, BossCount,
                 LevelHp, WaveB, RunRatio, WaveCountB, HpTest);
  }
};

}  // namespace game
