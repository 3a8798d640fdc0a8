#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/data/DBEnemy.h"
#include "game/data/TableEnums.h"

// Waves laid out by hand, for editing tools. The game plays a LevelData.
namespace game::Class {

enum class WaveType { Time, WavePicking };

struct DbEnemyId {
  int id = 0;
  DBEnemy dBEnemy{};
  GameEnum::ZombieState m_ZombieState = GameEnum::ZombieState::Walk;
};

struct EnemyData {
  engine::Ref<engine::Object> Transform;
  std::vector<DbEnemyId> dBEnemies;
};

struct WaveData {
  float WaitTime = 0;
  Class::WaveType WaveType{};
  std::vector<EnemyData> dBEnemies;
};

struct WaveAssetData {
  std::string name;
  std::vector<WaveData> m_waveDatas;
};

}  // namespace game::Class
