#include "app/Game.h"

#include "app/components/Components.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameDefines.h"
#include "game/services/Services.h"

namespace app {
namespace {

engine::Application::Options Completed(engine::Application::Options engineOptions,
                                       const GameOptions& options) {
  engineOptions.title = game::kGameName;
  engineOptions.size = options.size;
  engineOptions.dataDirectory =
      options.dataDirectory.empty() ? engine::Device::DefaultDataDirectory("varnok") : options.dataDirectory;
  engineOptions.settings = options.settings;
  if (engineOptions.resources.empty()) engineOptions.resources = engine::ShippedResources();
  return engineOptions;
}

}  // namespace

Game::Game(const GameOptions& options, Options engineOptions)
    : Application(Completed(std::move(engineOptions), options)) {
  // From the first scene on: the game, unlike a tool, could only go on without a piece that it needs, in a
  // black window or in a battle that never ends.
  engine::Errors::MakeContentEssential();
  engine::Settings::Set(game::kInstallLinkSetting, options.installLink);
  RegisterGameComponents();
}

void Game::Start() {
  engine::Scenes::LoadNow(game::kFirstScene);
  RunFrame();
}

void RegisterGameComponents() {
  RegisterFoundation();
  RegisterCombat();
  RegisterEnemies();
  RegisterBattleScreens();
  RegisterLobby();
  RegisterRewards();
  RegisterGifts();
}

}  // namespace app
