#pragma once

#include <filesystem>
#include <string>

#include "engine/Application.h"

namespace app {

/// What the game and the driver are both told on their command lines.
struct GameOptions {
  /// The usual place when empty.
  std::filesystem::path dataDirectory;
  std::filesystem::path settings;
  glm::ivec2 size{1280, 720};
  std::string installLink;
};

/// The engine, with the game's components and settings in it.
class Game final : public engine::Application {
 public:
  /// `engineOptions` gives whatever `options` does not. Throws, naming the cause, when the game cannot start.
  Game(const GameOptions& options, Options engineOptions);

  /// Loads the first scene. Throws when that fails.
  void Start();
};

/// Makes the game's components known to templates.
void RegisterGameComponents();

}  // namespace app
