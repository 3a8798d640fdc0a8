/*
 * Pops a heal's amount up over a point in the world, lets it rise, fades it out and then gives
 * itself back to DamaHpManager for reuse.
 */
#include "game/battle_ui/HpHintMove.h"

#include "engine/scene/FieldVisitor.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/battle_ui/WorldPin.h"
#include "game/core/Numbers.h"

namespace game {
namespace {

constexpr float kRise = 10;
constexpr float kRiseSeconds = 0.8f;

}  // namespace

void HpHintMove::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Text); }

void HpHintMove::LastHintMove(engine::Vec3 point, float amount, const engine::Ref<engine::Camera>& camera) {
  if (!Text) Text = Owner().Get<engine::Text>();
  // Being reused, it may still carry tweens from its last showing.
  engine::Tween::KillAll(Owner());
  // A heal arrives as negative damage, so minus 25 is negated to stand as 25 behind the plus sign.
  Text->text = " + " + ShortDecimal(-amount);
  tween::Fade(Text, 1, 0.1f);
  Owner().SetLocalScale(0);
  tween::Scale(this, 1, 0.5f);
  FloatOver(this, camera, point, kRise, kRiseSeconds).OnComplete([this] {
    tween::Fade(Text, 0, 0.2f).OnComplete([this] { DamaHpManager::_instance->AddHPCure(this); });
  });
}

}  // namespace game
