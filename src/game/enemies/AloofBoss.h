#pragma once

#include "game/enemies/Boss.h"

namespace game {

/// What the snake and the summoner share: they never queue, run no ability, and flinch at every shot.
class AloofBoss : public Boss {
 protected:
  void OnUpdate() override {
    SpecialEnemyList.clear();
    Boss::OnUpdate();
  }

 private:
  bool RayTriggle() final { return false; }
  bool MarksKillingShot() const final { return true; }

  void NewMethod(const std::string& HItTag, float HitHp, bool isAwared) final {
    hitTag = HItTag;
    if (HitHp >= m_Hp) return Kill(isAwared);
    M_hit = ZombieState::Hit;
    Wound(HitHp);
  }
};

}  // namespace game
