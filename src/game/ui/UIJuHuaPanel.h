#pragma once

#include "engine/scene/Object.h"

namespace game {

/// The busy spinner. It hides itself after six seconds.
class UIJuHuaPanel final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  void CloseMySelf() { Owner().SetActive(false); }

 private:
  void Enabled() override;
  void Frame() override { JuHua->Rotate(vector); }

  engine::Routine TimeOut();

  engine::Ref<engine::Object> JuHua;
  /// Degrees a frame.
  engine::Vec3 vector{0, 0, -2};
};

}  // namespace game
