/*
 * Declares the options, then lets RunProgram parse them and run the game inside its error
 * handling.
 */
#include <random>

#include "app/CommandLine.h"
#include "game/core/GameDefines.h"

int main(int argc, char** argv) {
  app::GameOptions options;
  // The seed is drawn anew at each start, in place of the default of 1.
  engine::Application::Options engineOptions{
      .window = true, .sound = engine::SoundOutput::Device, .seed = std::random_device()()};

  CLI::App commandLine("Hold the fort against the dead.", "varnok");
  app::AddGameOptions(commandLine, options);
  commandLine.add_flag("--fullscreen", engineOptions.fullscreen, "Fill the screen");
  commandLine.set_version_flag("--version", std::string(game::kGameName) + ' ' + game::kVersion);

  // The captures are references because parsing fills both structs only after this lambda has been
  // created.
  return app::RunProgram(commandLine, argc, argv, [&] {
    app::Game game(options, engineOptions);
    game.Start();
    game.Run();
    return EXIT_SUCCESS;
  });
}
