#pragma once

#include "game/enemies/ZombiesBasic.h"

namespace game {

/// On an enemy's model: gives its clips their events, and carries them out. Every blow, shot, summon and
/// blast starts here, and so does a corpse's removal.
class AniEvent final : public engine::Component, public engine::ClipListener {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Once for each body.
  void m_OnDrawGizmos();
  /// At each birth, once the clip bank exists.
  void SetData(ZombiesBasic& zombiesBasic);

  /// The corpse lies a while, sinks, and goes back to the pool.
  void SatrtMelt();
  /// Puts out the flame, and its burning with it.
  void Extinguish();

  engine::Ref<engine::ParticleSystem> ParticleSystem_squirtBlood;

 private:
  void EventAdd();
  void AddEventsTo(engine::ClipState& clip) const;
  /// A `damage` of 0 stands for the enemy's own.
  void NewMethod(engine::ClipState& animatorClipInfo, const char* evenname, float time,
                 float damage = 0) const;
  void ShaderReset();

  void ClipEventReached(const engine::ClipEvent& event) override;
  void Shoot(bool isRock);
  void Summon(const engine::Ref<engine::Object>& place, bool allAtOnce);
  void LongAttackZhaohuan();
  void PenHuo(float time);
  engine::Routine Burn(float time);
  void BossCure();
  void AiDongGuaZibao(float damgae);
  engine::Routine Melt();

  const ZombiesData& Row() const { return zombie->heroesData; }

  engine::Ref<ZombiesBasic> zombie;
  engine::Ref<engine::ClipPlayer> Animation;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
};

}  // namespace game
