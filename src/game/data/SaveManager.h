#pragma once

#include <optional>
#include <system_error>

#include "engine/scene/Component.h"
#include "game/data/SaveData.h"

namespace game {

/// Creates the save file at the first launch, and writes it whenever the application pauses, resumes or
/// quits. A file that cannot be used is never lost: it is set aside under a new name.
class SaveManager final : public engine::Component {
 public:
  /// Writes the shared record, keeping the previous good file as "Save.bak". A failure leaves the file as it
  /// was, and is for the player to be told of.
  static bool Save();
  /// Why saving has begun to fail, once: then nothing until a save has worked again and another has failed.
  static std::optional<std::error_code> TakeFailure();
  /// The file's record; else the backup's; else a new one.
  static SaveData Load();

 private:
  void Created() override;
  void ApplicationPaused(bool /*paused*/) override { Save(); }
  void ApplicationQuit() override { Save(); }
};

}  // namespace game
