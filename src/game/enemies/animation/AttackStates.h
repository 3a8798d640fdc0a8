#pragma once

#include <span>

#include "game/enemies/animation/FsmBase.h"

// The states that time an enemy's attacks. The damage itself comes from the clips' events.
namespace game {

class AniAttack : public FsmBase {
 public:
  AniAttack(ZombiesBasic& zombie, AnimatorType key);
  void OnStart() override;
  void OnUpdate() override;

 protected:
  float RandomAttackTime() const;

  /// Until the next blow.
  float time = 0;

 private:
  void Strike(float fadeSeconds);

  std::vector<std::string_view> attackAni;
  AnimatorType IdelanimatorType = AnimatorType::None;
};

class AniWeaponAttack final : public AniAttack {
 public:
  AniWeaponAttack(ZombiesBasic& zombie, AnimatorType key);
  void OnStart() override;
  void OnUpdate() override;

 private:
  AnimatorType PickSwing() const;
  void BeginPeriod();

  /// Empty for a weapon with a single swing.
  std::span<const AnimatorType> attackAni;
  AnimatorType idel;
  std::function<void()> ColliAction;
};

class AniCrawlAttack final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;
};

class LongAttack final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlayAni();

  float time = 0;
};

}  // namespace game
