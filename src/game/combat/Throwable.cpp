/*
 * Takes a thrown item from the hand to its one detonation. Boom arms it and switches on its
 * physics, the first contact or trigger leads to Detonate, and the deriving class's GoOff does the
 * rest.
 */
#include "game/combat/Throwable.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Trail.h"
#include "engine/tween/Tweens.h"
#include "game/data/Lookups.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

/// By then it is too far away for its growth to be noticed.
constexpr float kGrowSeconds = 0.15f;

}  // namespace

Throwable::Strength::Strength(SkillType skill) {
  const Row<SkillData> MySkill = SkillDataManager::GetSkillInfo(skill);
  // IDs count from 1 and the list from 0, so the skill with ID 3 reads entry 2.
  const int level = Save().SkillLevelList.at(MySkill->ID - 1);
  damage = MySkill->HurtAt(level);
  length = MySkill->LengthAt(level);
  interval = MySkill->IntervalAt(level);
}

void Throwable::Boom(const engine::Ref<engine::ParticleSystem>& particle) {
  BoomParticle = particle;
  HaveBoom = false;
  const int layer = engine::LayerNamed("Thrown");
  Owner().Walk([layer](engine::Object& part) { part.SetLayer(layer); });
  Owner().Get<engine::Collider>()->SetEnabled(true);
  Owner().Get<engine::Body>()->SetEnabled(true);
  if (const auto trail = Owner().Get<engine::Trail>()) trail->SetEnabled(true);
  tween::Scale(this, 1, kGrowSeconds).Linear();
}

void Throwable::Detonate() {
  // The flag is set in the same step as it is tested, so further contacts return here.
  if (std::exchange(HaveBoom, true)) return;
  // A hit within the first 0.15 seconds finds the item still growing, so it is given its full size
  // at once.
  engine::Tween::KillAll(Owner());
  Owner().SetLocalScale(1);
  GoOff();
}

void Throwable::Stick() {
  const engine::Ref<engine::Body> body = Owner().Get<engine::Body>();
  body->freezeRotation = true;
  body->kinematic = true;
}

}  // namespace game
