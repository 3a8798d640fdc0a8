#pragma once

#include <vector>

#include "game/core/EventCenter.h"
#include "game/data/Lookups.h"
#include "game/enemies/ZombiesBasic.h"

namespace game {

/// The wave director. It builds the stage's enemies in advance, releases them wave by wave and ticks them.
/// Its children are the hatch points, and its parent becomes the enemies'.
class ReadWave final : public engine::Component {
 public:
  using Enemies = std::vector<engine::Ref<ZombiesBasic>>;

  /// The range of an enemy's `AniScale`.
  static constexpr float coefficientMIn = 0.9f;
  static constexpr float coefficientMax = 1.1f;
  /// How far an enemy's blast or healing reaches.
  static constexpr float kBurstRadius = 60;
  /// Empty outside a battle.
  static inline engine::Ref<ReadWave> _readWave;

  // Waves

  /// Starts the battle.
  void ZombiesActive();
  /// Releases the next wave now, if there is one.
  void OutReleaseEnemy();
  /// Activates the enemies of a wave one by one, each after its own wait.
  engine::Routine WaitActie(Enemies wave);
  int GetEenemyCount() const;
  bool IsAllDie() const;
  /// Broadcasts SendCharactorInfo when the last wave is dead.
  void ResetGameState();
  const game::WaveDataStage& GetSetWaveDataStage() const { return *WaveDataStage; }

  // Summons

  /// Builds enemies into the current wave, and adds them to the HUD's total.
  void IntanceCommonObj(int ID, int count, const engine::Ref<engine::Object>& startpos);
  /// Releases them at `BornPoint`: a second apart, or with `IsUsePos` all at once.
  void ActiveCommonObj(int id, int count, const engine::Ref<engine::Object>& BornPoint, bool IsUsePos);

  // Area effects

  /// Hurts the current wave within the radius; a negative damage heals.
  void SetAddHp(float radius, engine::Vec3 pos, float damage);
  void AllDamage(float damge, bool isAwared);

  // Who is on the field

  /// From their birth until they are pooled, so corpses too.
  const Enemies& Visible() const { return camearvisibleList; }
  Enemies Living() const;
  void AddCamearviewZombies(ZombiesBasic& zombie);
  void RemoCamearZombies(ZombiesBasic& zombie);
  void RemoveBasic(ZombiesBasic& zombie);

 private:
  void Created() override;
  void PhysicsStep() override;

  engine::Ref<ZombiesBasic> InatanceEnemyObj(int id);
  engine::Ref<engine::Object> DrawHatchPoint() const;
  engine::Routine InsatnceWave();
  void ReleaseEnemyObj();
  void Release(ZombiesBasic& zombie, int waitSeconds);
  bool HasWavesLeft() const { return index < std::ssize(EenemyDic); }

  /// By wave.
  std::vector<Enemies> EenemyDic;
  /// The released ones, which are ticked.
  Enemies UpdatezombiesBasics;
  Enemies camearvisibleList;
  /// How many waves have been released.
  int index = 0;
  std::vector<engine::Ref<engine::Object>> hatchTran;
  float ResetWaitTime = 0;
  Row<game::WaveDataStage> WaveDataStage;
  Subscriptions events;
};

}  // namespace game
