/*
 * Holds a hit's numbers over a point in the world for 3 seconds, scatters them, and then gives
 * itself back to DamaHpManager. That time alone decides the return, not the numbers' own movement.
 */
#include "game/battle_ui/ShowDamage.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/battle_ui/WorldPin.h"

namespace game {
namespace {

constexpr float kSecondsInUse = 3;

float Scatter() { return static_cast<float>(engine::Random::Between(-10, 9)); }

}  // namespace

void ShowDamage::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, texts); }

void ShowDamage::DamageText(float damage, bool died, engine::Vec3 point,
                            const engine::Ref<engine::Camera>& camera) {
  FloatOver(this, camera, point, 0, kSecondsInUse).OnComplete([this] {
    DamaHpManager::_instance->AddShowComponet(this);
  });
  // This is the highest index shown, not a count: 1 shows two numbers, 2 shows three.
  const int last = engine::Random::Between(1, 2);
  for (int i = 0; i < std::ssize(texts); ++i) {
    // One that was cut short last time would otherwise show its old number.
    engine::Show(texts[i], i <= last);
    if (i <= last) texts[i]->OnStart({Scatter(), Scatter(), 0}, damage, died);
  }
}

}  // namespace game
