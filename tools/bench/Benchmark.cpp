#include "bench/Benchmark.h"

#include <fmt/core.h>

#include <fstream>

#include "bench/Samples.h"
#include "bench/Siege.h"
#include "engine/render/Graphics.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/GameDefines.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace bench {
namespace {

constexpr int kLateStage = 488;
/// One on each battlefield, with a good mix of enemies.
constexpr int kStageOfEachField[] = {41, 45, 49, 53, 57};
constexpr int kCrowd = 30;
constexpr int kHorde = 120;
constexpr int kSimulatedFrames = 1200;
constexpr int kWarmingFrames = 10;
constexpr int kDrawnFrames = 60;
constexpr int kBattles = 50;

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("the game did not " + what);
}

/// A line of the process's status, such as "VmRSS:".
double Megabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == key && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not report " + key);
}

}  // namespace

Benchmark::Figures Benchmark::Run() {
  MeasureStartup();
  MeasureLoading();
  MeasureSimulation();
  MeasureFrames();
  MeasureMemory();
  return figures_;
}

void Benchmark::MeasureStartup() {
  figures_["startup_ms"] = TimeOf([this] { driver_.emplace(options_).Application().DrawFrame(); });
  game::Hub().OpenFirstPanel.fill(true);
  game::Save().needToShowMark = false;
  game::Save().NeedShowTutorial = false;
  EnterLobby();
}

void Benchmark::MeasureLoading() {
  figures_["battle_load_ms"] = EnterBattle(kLateStage);
  LeaveBattle();
}

void Benchmark::MeasureSimulation() {
  for (const int enemies : {kCrowd, kHorde}) {
    EnterBattle(kStageOfEachField[0]);
    Siege siege(*driver_, enemies);
    Samples frames;
    for (int frame = 0; frame < kSimulatedFrames; ++frame) {
      siege.Sustain();
      frames.Add(TimeOf([this] { driver_->Frame(); }));
    }
    figures_[fmt::format("sim_ms_{}", enemies)] = frames.Median();
    figures_[fmt::format("sim_p99_ms_{}", enemies)] = frames.Percentile(99);
    LeaveBattle();
  }
}

void Benchmark::MeasureFrames() {
  for (const int stage : kStageOfEachField) {
    EnterBattle(stage);
    Siege siege(*driver_, kCrowd);
    Samples frames, triangles, drawCalls;
    for (int frame = -kWarmingFrames; frame < kDrawnFrames; ++frame) {
      siege.Sustain();
      const double time = TimeOf([this] { ShowFrame(); });
      if (frame < 0) continue;
      frames.Add(time);
      triangles.Add(engine::Graphics::LastFrame().triangles);
      drawCalls.Add(engine::Graphics::LastFrame().drawCalls);
    }
    for (const auto& [key, samples] :
         {std::pair("frame_ms_30", frames), {"triangles", triangles}, {"draw_calls", drawCalls}}) {
      figures_[key] = std::max(figures_[key], samples.Median());
    }
    if (!pictures_.empty()) driver_->Shot(pictures_ / fmt::format("stage{}.png", stage));
    LeaveBattle();
  }
}

void Benchmark::MeasureMemory() {
  double settled = 0;
  for (int battle = 0; battle <= kBattles; ++battle) {
    const bool measured = battle == 0 || battle == kBattles;
    EnterBattle(kStageOfEachField[0] + (measured ? 0 : battle));
    LeaveBattle();
    if (battle == 0) settled = Megabytes("VmRSS:");
  }
  figures_["rss_growth_mb"] = Megabytes("VmRSS:") - settled;
  figures_["peak_rss_mb"] = Megabytes("VmHWM:");
}

void Benchmark::EnterLobby() {
  Require(driver_->UntilScene(game::kMainScene, 10), "reach the lobby");
  driver_->Step(1.1f);
  ShowFrame();
}

double Benchmark::EnterBattle(int stage) {
  const double time = TimeOf([&] {
    driver_->StartBattle(stage);
    driver_->Application().DrawFrame();
    Require(driver_->UntilScene(game::kBattleScene, 10), "reach the battle");
    ShowFrame();
  });
  Require(driver_->Until([] { return game::CharacterControllerr::Instance()->MoveComplete; }, 10), "begin");
  return time;
}

void Benchmark::LeaveBattle() {
  game::UIManager::Instance().LoadScene(game::kMainScene);
  EnterLobby();
}

void Benchmark::ShowFrame() {
  driver_->Frame();
  driver_->Application().DrawFrame();
}

}  // namespace bench
