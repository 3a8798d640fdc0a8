#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace game {

/// The Hero mode's pick-up boxes, which are its children.
class HeroWeaponManager final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Shows a box with rounds for the gun `id`, or a use of the skill `id`, which then jumps to `lastPos`.
  void CreateBox(engine::Vec3 startPos, bool weapon, engine::Vec3 lastPos, int id);

 private:
  engine::Ref<engine::Object> FreeBox();
  engine::Routine ItemRotate(engine::Ref<engine::Object> tt);

  /// Its first child has the mesh.
  engine::Ref<engine::Object> BoxItem;
  /// For a skill, and for a weapon.
  engine::Material Green_Mat, Blue_Mat;
};

}  // namespace game
