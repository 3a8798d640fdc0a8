/*
 * Binds the command line to GameOptions and turns the program's outcome into an exit status.
 * AddGameOptions stores nothing by itself: the values arrive when RunProgram parses, so the
 * options must outlive that call and be read only after it.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/Game.h"
#include "engine/core/Strings.h"

namespace app {

inline void AddGameOptions(CLI::App& commandLine, GameOptions& options) {
  const auto setSize = [&options](const std::string& text) {
    constexpr int kLeast = 240, kMost = 8192;
    const std::vector<std::string_view> sides = engine::Split(text, 'x');
    // A side that does not parse becomes 0, which lies below kLeast, so the range check rejects it
    // as well.
    options.size = {engine::ParseNumber<int>(sides.front()).value_or(0),
                    engine::ParseNumber<int>(sides.back()).value_or(0)};
    // Clamping leaves a size within the range unchanged. The count catches what the range cannot:
    // a lone 800 is both front and back, and would pass as 800x800.
    if (sides.size() != 2 || options.size != glm::clamp(options.size, kLeast, kMost)) {
      throw CLI::ValidationError("--size", "expected a size such as 1280x720, from 240 to 8192 each way");
    }
  };
  commandLine
      .add_option("--data-dir", options.dataDirectory,
                  "Where the save lies; by default $XDG_DATA_HOME/varnok")
      ->type_name("DIR");
  commandLine.add_option("--settings", options.settings, "A YAML file that overrides settings")
      ->type_name("FILE");
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size; by default 1280x720")
      ->type_name("WxH");
  commandLine
      .add_option("--install-link", options.installLink, "The link through which the game was installed")
      ->type_name("URL");
}

/// Parses the command line and runs the program. Whatever goes wrong is one line and a status that is not 0.
inline int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
  try {
    commandLine.parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    // The handler for Success has to stand first, because Success also derives from std::exception
    // and would otherwise be reported as a failure.
    return commandLine.exit(helpOrVersion);
  } catch (const std::exception& error) {
    std::cerr << commandLine.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace app
