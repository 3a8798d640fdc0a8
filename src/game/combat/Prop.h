#pragma once

#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/core/DBMusic.h"

namespace game {

/// The base of everything that acts on the enemies round it.
class Prop : public engine::Component {
 public:
  /// How far a blast reaches an enemy's feet.
  static constexpr float kBlastRadius = 80;

  void Fields(engine::FieldVisitor& field) override;

 protected:
  using Transform = engine::Ref<engine::Object>;

  static bool CompareThisTag(const std::string& tag);
  static bool GetIsDoubleMoney();

  /// Hurts every living enemy whose feet are within `range`.
  void SetHit(float damage, float range) const;
  void SetStun(float time) const;

  // Each of these takes a collider's object, and acts on its enemy.

  static void SetHitInfo(const Transform& transform, const std::string& tag, float damage);
  static void StunZombies(const Transform& transform, float time);
  static void ReduceMoveSpeed(const Transform& obj, float time);
  static void SetFlame(const Transform& tt, float damage);

  /// Plays `BoomParticle` here, and jolts the player.
  void Blast(DBMusic sound) const;
  static void Jolt(DBMusic sound);
  static void PlayAtPlayer(DBMusic sound);

  /// Of one hit.
  float Damage = 0;
  /// How long the effect lasts.
  float Length = 0;
  engine::Ref<engine::ParticleSystem> BoomParticle;

 private:
  std::vector<Transform> FeetWithin(float range) const;
};

}  // namespace game
