#pragma once

#include <system_error>

#include "engine/scene/Object.h"

namespace game {

/// Tells the player, at the top of the screen, that progress cannot be saved and why. It waits for the lobby
/// or a battle, since the screens between them are gone before it could be read, and it takes no presses, so
/// play goes on beneath it.
class SaveNotice final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  static constexpr float kShownSeconds = 6;
  static constexpr float kFoldSeconds = 0.1f;

  void Created() override { Owner().KeepAcrossScenes(); }
  void Frame() override;

  engine::Routine Show(std::error_code cause);

  /// The notice as it is copied into each scene that shows it.
  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Object> shown;
};

}  // namespace game
