#pragma once

#include "game/enemies/animation/AniBankBasic.h"

namespace game {

/// Draws one clip of each family, so that no two of a kind move alike.
class AniBank : public AniBankBasic {
 public:
  void AddAnimatorType(FsmMananger& M_FsmMananger) override;

 protected:
  void LoadAniBaseData() override;

 private:
  static AnimatorType RandomIdel();
  AnimatorType IfOwned(AnimatorType clip) const;
};

/// Bosses have one clip of each family, and are never knocked back.
class AniBankBoss final : public AniBank {
 public:
  void AddAnimatorType(FsmMananger& M_FsmMananger) override;

 private:
  void LoadAniBaseData() override;
};

}  // namespace game
