/*
 * Plays the benchmark's battles on a temporary data folder, prints the rounded figures as one JSON
 * object and turns any counted error into a failing exit code.
 */
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "bench/Benchmark.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Errors.h"

int main(int argc, char** argv) {
  std::filesystem::path pictures;
  CLI::App commandLine("Plays battles of Varnok and prints what they cost, as one JSON object.", "bench");
  commandLine.add_option("--pictures", pictures, "Saves a measured frame of each battlefield here")
      ->type_name("DIR");

  return app::RunProgram(commandLine, argc, argv, [&] {
    const drive::TemporaryFolder data;
    drive::Driver::Options options;
    options.dataDirectory = data.Path();
    nlohmann::json figures;
    for (const auto& [key, value] : bench::Benchmark(options, pictures).Run()) {
      // Keeps three decimals: 16.66789 is scaled to 16667.89, rounded to 16668 and stored as
      // 16.668.
      figures[key] = std::round(value * 1000) / 1000;
    }
    std::cout << figures << std::endl;
    return engine::Errors::Count() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
  });
}
