#pragma once

#include "game/enemies/ZombiesBasic.h"

namespace game {

/// The ordinary enemy: it walks to its slot, or waits for one, and attacks from there.
class Zombies : public ZombiesBasic {
 public:
  void Hit(const std::string& HItLocation, float HitHp, engine::Vec3 trans, bool isAwared,
           float dir) override;
  void Hit(float damage, bool isawared) override;
  void FlameHit(float damage, bool isawared, float time, const std::string& tag, engine::Vec3 Pos) override;
  void SetDie() override;
  void OnUpdate() override;

 protected:
  void Info(int id) override;
  void NewAniBrand() override;

  // The tick
  virtual void StateMananger();

  // The approach
  virtual void RunMove();
  /// True when it finds its slot in use, and has begun to wait.
  virtual bool RayTriggle();
  /// Sends it on its way; false once it is within reach.
  bool Approach();
  void Arrive(float yaw);

  // Shots
  /// The damage rule.
  virtual void NewMethod(const std::string& HItTag, float HitHp, bool isAwared);
  virtual bool MarksKillingShot() const { return false; }
  void Wound(float damage);
  void Kill(bool isAwared);

 private:
  /// True when the running ability takes up this tick.
  bool ServeAbility();
  bool FlinchesNow() const;
  /// True when an ability saves it from a lethal shot.
  bool CheatDeath();
  bool DrawsCrawl();
};

}  // namespace game
