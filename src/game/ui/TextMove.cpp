/*
 * Shows a damage number, sends it flying while it fades, and resets it when disabled.
 */
#include "game/ui/TextMove.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/Numbers.h"

namespace game {
namespace {

constexpr float kHeavyDamage = 50;

engine::Color ColorFor(float damage, bool kills) {
  // Heavy damage comes first, so a killing blow of 50 or more is yellow, not red. Below that a
  // kill is red, and other hits are red at random.
  if (damage >= kHeavyDamage) return {1, 0.92f, 0.016f, 1};
  return kills || engine::Random::Index(4) == 3 ? engine::Color{1, 0, 0, 1} : engine::Color::White();
}

}  // namespace

void TextMove::Fields(engine::FieldVisitor& field) { field("Text", Text); }

void TextMove::OnStart(engine::Vec3 offset, float Damage, bool isDie) {
  const engine::Vec3 target =
      Owner().LocalPosition() +
      engine::Normalized(offset) * static_cast<float>(engine::Random::Between(50, 69));
  Text->color = ColorFor(Damage, isDie);
  // Rounded up, so a hit of 0.2 reads 1 and not 0.
  Text->text = std::to_string(ToInt(std::ceil(Damage)));
  Tween1 = tween::Fade(Text, 0, 0.7f).Easing(engine::Ease::InQuart);
  Tween2 = tween::LocalMove(Text, target, 0.5f).Easing(engine::Ease::OutCubic);
}

void TextMove::Disabled() {
  Tween1.Kill();
  Tween2.Kill();
  // The text moved, not its owner, so it is put back for the next flight.
  Text->Owner().SetLocalPosition({});
}

}  // namespace game
