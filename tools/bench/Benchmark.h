#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bench/Samples.h"
#include "drive/Driver.h"

namespace bench {

/// Plays real battles and measures them.
class Benchmark {
 public:
  using Figures = std::map<std::string, double>;

  /// With a folder for `pictures`, the last measured frame of each battlefield is saved there.
  Benchmark(drive::Driver::Options options, std::filesystem::path pictures)
      : options_(std::move(options)), pictures_(std::move(pictures)) {}

  Figures Run();

 private:
  struct Turns {
    std::map<int, Samples> simulated;   // by the number of enemies
    std::map<int, FieldSamples> drawn;  // by stage
  };

  void MeasureStartup();
  void MeasureLoading();
  /// A siege of so many `enemies`, without drawing.
  void Simulate(int enemies, Samples& frames);
  /// A siege on one battlefield; a `pictured` one is saved among the pictures.
  void Draw(int stage, FieldSamples& field, bool pictured);
  void Report(const Turns& turns);
  void MeasureMemory();

  void EnterLobby();
  /// From the lobby; the second also draws the first frame.
  void LoadBattle(int stage);
  void ShowBattle(int stage);
  void PickSkills();
  void LeaveBattle();
  void ShowFrame();

  drive::Driver::Options options_;
  std::filesystem::path pictures_;
  std::optional<drive::Driver> driver_;
  Figures figures_;
};

}  // namespace bench
