/*
 * Reads commands from standard input, one a line, and writes one line of JSON for each until the
 * input ends. One driver serves the whole script, so each command meets the state that the earlier
 * ones left.
 */
#include "app/CommandLine.h"
#include "drive/Protocol.h"
#include "engine/core/Errors.h"

int main(int argc, char** argv) {
  drive::Driver::Options options;
  CLI::App commandLine(
      "Plays Varnok from a script on standard input; see docs/ARCHITECTURE.md for the commands.", "drive");
  app::AddGameOptions(commandLine, options);
  commandLine.add_option("--seed", options.seed, "Seeds every random draw")->type_name("N");
  commandLine.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
  commandLine.add_flag("--window", options.window,
                       "Shows the game, which `live` hands to the mouse and keys");

  return app::RunProgram(commandLine, argc, argv, [&] {
    drive::Driver driver(options);
    // `std::endl` flushes, so a program at the other end of a pipe can wait for each answer before
    // it sends the next command.
    for (std::string line; std::getline(std::cin, line);)
      std::cout << drive::Execute(driver, line) << std::endl;
    driver.Application().Quit();
    // Follows the engine's error count and not the `ok` of the answers.
    return engine::Errors::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
  });
}
