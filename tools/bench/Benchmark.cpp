/*
 * Times startup, battle loading, simulation and drawing, then memory, and gathers the results in
 * `figures_`. Startup must come first, because it creates the driver that the other steps use.
 * Each measured battle starts from the lobby and ends in LeaveBattle, which returns there with a
 * frame drawn. Samples from all rounds are pooled before Report turns them into figures.
 */
#include "bench/Benchmark.h"

#include <fmt/core.h>

#include <fstream>

#include "bench/Siege.h"
#include "drive/Bot.h"
#include "engine/core/Time.h"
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
constexpr auto kGun = game::WeaponType::G36;
// Also the crowd behind `frame_ms_30`, whose key is spelled out in DrawnFigures and does not
// follow this number.
constexpr int kCrowd = 30;
constexpr int kHorde = 120;
constexpr int kRounds = 3;
/// Measured in each turn.
constexpr int kSimulatedFrames = 300;
constexpr int kWarmingFrames = 3;
constexpr int kDrawnFrames = 20;
// The count starts at 1, so 49 skirmishes are played, on stages 1 to 49.
constexpr int kBattles = 50;
constexpr float kSkirmishSeconds = 6;

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("the game did not " + what);
}

/// A line of the process's status, such as "VmRSS:".
double Megabytes(const std::string& key) {
  // Reads word by word, so the key must include its colon. The number after it is in kilobytes:
  // 2048 gives 2.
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
  // The crowd, the horde and every battlefield take turns, so that a busy spell on the machine falls on all
  // of them alike.
  Turns turns;
  for (int round = 0; round < kRounds; ++round) {
    for (const int enemies : {kCrowd, kHorde}) Simulate(enemies, turns.simulated[enemies]);
    for (const int stage : kStageOfEachField) Draw(stage, turns.drawn[stage], round + 1 == kRounds);
  }
  Report(turns);
  MeasureMemory();
  return figures_;
}

void Benchmark::MeasureStartup() {
  figures_["startup_ms"] = TimeOf([this] { driver_.emplace(options_).Application().DrawFrame(); });
  // Set before the lobby is entered, so that its entry dialogs stay away.
  game::Hub().OpenFirstPanel.fill(true);
  game::Save().needToShowMark = false;
  game::Save().SelectSkillTutorial = false;
  game::Save().mainWeaponID = static_cast<int>(kGun);
  // The list is indexed by weapon ID less one.
  game::Save().PlayerWeaponList.at(static_cast<int>(kGun) - 1) = 1;
  EnterLobby();
  ShowFrame();
}

void Benchmark::MeasureLoading() {
  // Covers the start of the battle up to its first drawn frame; the way back to the lobby is not
  // timed.
  figures_["battle_load_ms"] = TimeOf([this] { ShowBattle(kLateStage); });
  LeaveBattle();
}

void Benchmark::Simulate(int enemies, Samples& frames) {
  LoadBattle(kStageOfEachField[0]);
  PickSkills();
  // The constructor already runs the siege for many frames, so the crowd has gathered before the
  // first sample. The fire key is released at the end of the scope, after the battle is left.
  Siege siege(*driver_, enemies);
  for (int frame = 0; frame < kSimulatedFrames; ++frame) {
    // Kept outside the timed work, so that reinforcing and aiming do not count as the game's cost.
    siege.Sustain();
    frames.Add(TimeOf([this] { driver_->Frame(); }));
  }
  LeaveBattle();
}

void Benchmark::Draw(int stage, FieldSamples& field, bool pictured) {
  LoadBattle(stage);
  PickSkills();
  Siege siege(*driver_, kCrowd);
  // Runs from -3 to 19: three frames go unrecorded, then 20 are sampled.
  for (int frame = -kWarmingFrames; frame < kDrawnFrames; ++frame) {
    siege.Sustain();
    // As in real time, a frame runs while the renderer finishes the one before; the time between two is
    // what each costs.
    const double time = TimeOf([this] {
      driver_->Frame();
      driver_->Application().ShowFrame();
    });
    if (frame < 0) continue;
    field.frames.Add(time);
    field.triangles.Add(engine::Graphics::LastFrame().triangles);
    field.drawCalls.Add(engine::Graphics::LastFrame().drawCalls);
  }
  // Taken after the last sample, so saving the picture does not disturb the times.
  if (pictured && !pictures_.empty()) driver_->Shot(pictures_ / fmt::format("stage{}.png", stage));
  LeaveBattle();
}

void Benchmark::Report(const Turns& turns) {
  for (const auto& [enemies, samples] : turns.simulated) {
    // Three rounds of 300 frames give 900 samples; the median is the one at index 449 and the 99th
    // percentile the one at 890.
    figures_[fmt::format("sim_ms_{}", enemies)] = samples.Median();
    figures_[fmt::format("sim_p99_ms_{}", enemies)] = samples.Percentile(99);
  }
  figures_.merge(DrawnFigures(turns.drawn));
}

void Benchmark::MeasureMemory() {
  // The same battle is played before and after the skirmishes and memory is read back in the
  // lobby, so the difference compares like with like.
  const auto drawnBattle = [this] {
    ShowBattle(kStageOfEachField[0]);
    LeaveBattle();
    ShowFrame();
    return Megabytes("VmRSS:");
  };
  const double before = drawnBattle();
  for (int stage = 1; stage < kBattles; ++stage) {
    LoadBattle(stage);
    drive::Bot::Attach(*driver_);
    driver_->Step(kSkirmishSeconds);
    drive::Bot::Detach(*driver_);
    LeaveBattle();
  }
  figures_["rss_growth_mb"] = drawnBattle() - before;
  // The high-water mark belongs to the whole process, so it includes the earlier measurements too.
  figures_["peak_rss_mb"] = Megabytes("VmHWM:");
}

void Benchmark::EnterLobby() {
  Require(driver_->UntilScene(game::kMainScene, 10), "reach the lobby");
  driver_->Step(1.1f);
}

void Benchmark::LoadBattle(int stage) {
  driver_->StartBattle(stage);
  Require(driver_->UntilScene(game::kBattleScene, 10), "reach the battle");
}

void Benchmark::ShowBattle(int stage) {
  LoadBattle(stage);
  ShowFrame();
}

void Benchmark::PickSkills() {
  drive::Bot::Attach(*driver_);
  const auto hasBegun = [] {
    const auto player = game::CharacterControllerr::Instance();
    // The player may not exist yet in the first frames. The bot is detached once this holds,
    // leaving the controls to the siege.
    return player && player->MoveComplete && game::Hub().HaveSelectSkill;
  };
  Require(driver_->Until(hasBegun, 20), "begin the battle");
  drive::Bot::Detach(*driver_);
}

void Benchmark::LeaveBattle() {
  // Keeps a time scale left over from the battle out of the lobby and the next measurement.
  engine::Time::SetScale(1);
  game::UIManager::Instance().LoadScene(game::kMainScene);
  EnterLobby();
  ShowFrame();
}

void Benchmark::ShowFrame() {
  driver_->Frame();
  driver_->Application().DrawFrame();
}

}  // namespace bench
