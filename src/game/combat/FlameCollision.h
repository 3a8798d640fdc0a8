#pragma once

#include "game/combat/Prop.h"

namespace game {

class ZombiesBasic;

/// The flamethrower's reach: a trigger that burns the enemies in it.
class FlameCollision final : public Prop {
 public:
  /// Each enemy takes `damage` at most once in `time` seconds.
  void SetInfo(float damage, float time);

 private:
  void TriggerStayed(const engine::Contact& contact) override;

  void DamageEnemy(const Transform& tt) const { SetFlame(tt, FlameDamage); }

  float FlameDamage = 0;
  float Time = 0;
  /// Those that were burnt lately.
  std::vector<engine::Ref<ZombiesBasic>> transforms;
};

}  // namespace game
