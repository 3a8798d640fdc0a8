#include "game/combat/FlameCollision.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Targets.h"
#include "game/core/Tag.h"

namespace game {
namespace {

bool IsFlammable(const std::string& tag) {
  constexpr std::array kZones{Tag::middle, Tag::ArmL, Tag::ArmR, Tag::LegL, Tag::LegR, Tag::Head};
  return std::find(kZones.begin(), kZones.end(), tag) != kZones.end();
}

}  // namespace

void FlameCollision::SetInfo(float damage, float time) {
  FlameDamage = damage;
  Time = time;
}

void FlameCollision::TriggerStayed(const engine::Contact& contact) {
  const Transform tt = contact.other->Owner();
  if (!IsFlammable(tt->Tag())) return;
  const engine::Ref<ZombiesBasic> zombie = EnemyBehind(tt);
  if (!zombie || std::count(transforms.begin(), transforms.end(), zombie)) return;
  transforms.push_back(zombie);
  // A timer, since a routine would end when the gun is put away and leave the enemy fireproof.
  tween::After(this, Time, [this, zombie] { std::erase(transforms, zombie); });
  DamageEnemy(tt);
}

}  // namespace game
