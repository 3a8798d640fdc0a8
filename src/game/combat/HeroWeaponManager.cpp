/*
 * Shows pick-up boxes that spin where they appear, then jump to a target and announce their
 * arrival by a broadcast. A box counts as free while it is inactive, so hiding it at the end of
 * the jump both stops its spin and lets a later call use it again.
 */
#include "game/combat/HeroWeaponManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float scalebig = 3;
/// Degrees a frame.
const Vec3 rotate{0, -3, 0};
const Vec3 kBelowTheEye{0, -20, 0};
constexpr float kRestSeconds = 1;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 10;

}  // namespace

void HeroWeaponManager::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, BoxItem, Green_Mat, Blue_Mat);
}

void HeroWeaponManager::CreateBox(Vec3 startPos, bool weapon, Vec3 lastPos, int id) {
  const Ref<Object> box = FreeBox();
  // The paint and its glow differ; the model keeps its own textures.
  engine::Material& paint = box->Child(0)->GetBelow<engine::MeshRenderer>()->materials.at(0);
  paint.color = (weapon ? Blue_Mat : Green_Mat).color;
  paint.glow = (weapon ? Blue_Mat : Green_Mat).glow;
  box->SetPosition(startPos);
  box->SetLocalScale(scalebig);
  // A reused box still has the turn its last spin left it with.
  box->SetLocalRotation(BoxItem->LocalRotation());
  engine::Show(box);
  PlaySound(DBMusic::GetBox);
  ShowAndPlay(box->Get<engine::ParticleSystem>(weapon ? "光圈蓝" : "光圈"));
  // The box must be shown by now, since the loop ends once it finds the box inactive.
  Run(ItemRotate(box));

  // With a rest of 1 second and a jump of 0.5, the broadcast comes about 1.5 seconds after the
  // call.
  tween::Jump(box, lastPos + kBelowTheEye, kJumpHeight, 1, kJumpSeconds)
      .Delay(kRestSeconds)
      .Linear()
      .OnComplete([box, id, weapon] {
        PlaySound(DBMusic::Select);
        engine::Hide(box);
        EventCenter::Broadcast(EventTypeEnum::HeroGetInfoMove, id, weapon);
      });
}

Ref<Object> HeroWeaponManager::FreeBox() {
  for (const Ref<Object>& box : Owner().Children()) {
    if (!box->IsActive()) return box;
  }
  // The pool grows only when no child is free.
  return BoxItem->Clone(Owner());
}

engine::Routine HeroWeaponManager::ItemRotate(Ref<Object> tt) {
  while (tt->IsActive()) {
    tt->SetLocalEuler(tt->LocalEuler() + rotate);
    co_await NextPlayedFrame();
  }
}

}  // namespace game
