/*
 * Reads the command line, runs the chosen subcommand and turns failures into the exit code. The
 * bake runs in a callback from within parse, so what it throws arrives at the handlers in main.
 * There a bad command line and a failed job are reported in different ways.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/core/Files.h"
#include "forge/Catalogue.h"
#include "forge/frame/Baker.h"
#include "forge/studio/SheetCommand.h"

namespace {

void AddBakeCommand(CLI::App& app) {
  struct Arguments {
    std::filesystem::path sources = ".";
    forge::Baker::Options options;
  };
  // Parsing starts after this function has returned, and both the options and the callback still
  // use these values; the callback's copy of the pointer keeps them alive.
  const auto arguments = std::make_shared<Arguments>();
  arguments->options.cache = engine::ShippedResources().parent_path().parent_path() / "bake-cache";
  // hardware_concurrency may return 0 when the number is unknown.
  arguments->options.threads = std::max<int>(1, std::thread::hardware_concurrency());

  CLI::App* bake = app.add_subcommand("bake", "Bring the resource tree up to date");
  bake->add_option("--sources", arguments->sources, "The root of the repository")
      ->check(CLI::ExistingDirectory);
  bake->add_option("--only", arguments->options.only, "Only the jobs whose names contain this");
  bake->add_option("--cache", arguments->options.cache, "Where results are kept")
      ->envname("VARNOK_BAKE_CACHE");
  bake->add_option("--threads", arguments->options.threads)
      ->check(CLI::PositiveNumber)
      ->envname("VARNOK_BAKE_THREADS");
  bake->callback([arguments] {
    forge::Plan plan{std::filesystem::absolute(arguments->sources), engine::ShippedResources()};
    forge::AddAllJobs(plan);
    const int failures = forge::Baker(plan, arguments->options).Bake();
    if (failures > 0) throw std::runtime_error(fmt::format("{} jobs failed", failures));
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Bakes Varnok's content", "forge");
  app.require_subcommand(1);
  try {
    AddBakeCommand(app);
    forge::AddSheetCommand(app);
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Must be caught ahead of std::exception, its base. A request for help also arrives here, and
    // exit gives it code 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "forge: {}\n", error.what());
    return 1;
  }
}
