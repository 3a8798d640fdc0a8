#pragma once

#include "engine/scene/Object.h"

namespace game {

/// A train that passes again and again. Its object carries its sound.
class TrainController final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override { Run(Move()); }

  engine::Routine Move();

  /// A sibling that marks the end of the run.
  engine::Ref<engine::Object> LastPos;
};

}  // namespace game
