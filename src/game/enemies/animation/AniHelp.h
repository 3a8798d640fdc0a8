#pragma once

#include "game/enemies/ZombiesBasic.h"

namespace game {

/// Previews an enemy's clips in a test scene. It goes on the enemy's root; the button tagged "Ani" plays the
/// selection.
class AniHelp final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  DBEnemy kind = DBEnemy::luren1;
  AnimatorType selection = AnimatorType::Idle_1;
  /// Where it walks or runs to.
  engine::Ref<engine::Object> AiPoint;

 private:
  void Started() override;
  void Frame() override;
  void Preview();

  engine::Ref<ZombiesBasic> zombie;
};

}  // namespace game
