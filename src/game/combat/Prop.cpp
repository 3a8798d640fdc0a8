/*
 * Passes damage, stuns, slowing and flame to the enemy that a collider belongs to. SetHit and
 * SetStun first search for feet round the object, while the static methods act on one collider's
 * object that the caller already has. Blast adds the particles, a shake and a sound at the player.
 */
#include "game/combat/Prop.h"

#include "engine/scene/FieldVisitor.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/combat/Targets.h"
#include "game/core/AudioMananger.h"
#include "game/core/Tag.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr float kStunRadius = 120;

}  // namespace

void Prop::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Damage); }

// Counting the left foot alone keeps an enemy with both feet in range from being hit twice by one
// blast.
bool Prop::CompareThisTag(const std::string& tag) { return tag == Tag::LeftFoot; }

bool Prop::GetIsDoubleMoney() { return Hub().IsDoubleMoney; }

std::vector<Prop::Transform> Prop::FeetWithin(float range) const {
  std::vector<Transform> feet;
  for (const auto& collider :
       engine::Physics::Overlap(Owner().Position(), range, engine::LayerMask::Only(kFeetLayer))) {
    if (CompareThisTag(collider->Owner().Tag())) feet.emplace_back(collider->Owner());
  }
  return feet;
}

void Prop::SetHit(float damage, float range) const {
  for (const Transform& foot : FeetWithin(range)) SetHitInfo(foot, foot->Tag(), damage);
}

void Prop::SetStun(float time) const {
  for (const Transform& foot : FeetWithin(kStunRadius)) StunZombies(foot, time);
}

void Prop::SetHitInfo(const Transform& transform, const std::string& tag, float damage) {
  // A collider without a link gets one here, so the enemy may turn out empty; one with no health
  // left is passed over too.
  const engine::Ref<ZombiesBasic> zombie = transform->GetOrAdd<ColliderTriggle>()->GetReHit();
  if (!zombie || zombie->GetHp() <= 0) return;
  // A hit on the left foot is reported as one on the middle, which covers all that SetHit finds.
  // Other tags go through unchanged.
  zombie->Hit(CompareThisTag(tag) ? Tag::middle : tag, damage, transform->Position(), GetIsDoubleMoney(), 0);
}

void Prop::StunZombies(const Transform& transform, float time) {
  if (const auto zombie = EnemyBehind(transform))
    zombie->StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType::Sleep, time);
}

void Prop::ReduceMoveSpeed(const Transform& obj, float time) {
  if (const auto zombie = EnemyBehind(obj))
    zombie->StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType::MinusSpeed, time);
}

// Unlike SetHitInfo, this passes on the collider's own tag, even that of a foot.
void Prop::SetFlame(const Transform& tt, float damage) {
  if (const auto zombie = EnemyBehind(tt))
    zombie->Hit(tt->Tag(), damage, tt->Position(), GetIsDoubleMoney(), 0);
}

void Prop::Blast(DBMusic sound) const {
  PlayAt(BoomParticle, Owner().Position());
  Jolt(sound);
}

void Prop::Jolt(DBMusic sound) {
  CharacterControllerr::Instance()->BlastShake();
  PlayAtPlayer(sound);
}

void Prop::PlayAtPlayer(DBMusic sound) {
  AudioMananger::GetAudioMananger().SoundPlay(sound, 1, CharacterControllerr::Instance()->Owner());
}

}  // namespace game
