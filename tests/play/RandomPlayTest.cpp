#include <deque>
#include <iostream>
#include <map>
#include <set>

#include "drive/RandomPlayer.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "game/core/GameDefines.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// For a long run: VARNOK_RANDOM_MINUTES=600 VARNOK_RANDOM_SEED=7 ./test -R RandomPlay
class RandomPlayTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  /// Far longer than any battle: a player who has not seen the start button for so long is stuck.
  static constexpr float kStuckSeconds = 1800;

  /// The save of someone at this stage, with money and cards to match.
  static void ReachStage(int stage) {
    SaveData& save = Save();
    save.wave = stage;
    save.PlayerMoney = (stage - 1) * 900;
    save.ReviveGoldCoins = (stage - 1) * 20;
    for (int& cards : save.WeaponCardNumList) cards += stage / 8;
    for (int& cards : save.SkillCardNumList) cards += stage / 8;
  }

  bool CanStartABattle() const {
    return Top() == "UIMainContentPanel1" &&
           engine::Interface::IsPressable(*driver->Find("UIMainContentPanel.btn_StartGame"));
  }

  void Play(drive::RandomPlayer& player) {
    const float before = engine::Time::UnscaledNow();
    const std::string deed = player.Act(*driver);
    latest.push_back(deed);
    if (latest.size() > 25) latest.pop_front();
    played += engine::Time::UnscaledNow() - before;
    if (CanStartABattle()) lastInLobby = played;
    Count(deed);
  }

  /// What it did and where it went, so that a run that never leaves the title screen shows.
  void Count(const std::string& deed) {
    ++deeds[deed.substr(0, deed.find(' '))];
    const std::string scene = engine::Scenes::CurrentName();
    if (scene != lastScene && scene.starts_with(kBattleScene)) ++battles;
    if (scene != lastScene && scene == kBalanceScene) ++wins;
    lastScene = scene;
    if (!Top().empty()) panels.insert(Top());
  }

  void PrintCounts() const {
    std::string counts;
    for (const auto& [deed, count] : deeds) counts += " " + deed + " " + std::to_string(count);
    std::string seen;
    for (const std::string& panel : panels) seen += " " + panel;
    std::cout << played / 60 << " minutes:" << counts << "; " << battles << " battles, " << wins << " won; "
              << panels.size() << " panels:" << seen << "\n";
  }

  std::deque<std::string> latest;
  std::map<std::string, int> deeds;
  std::set<std::string> panels;
  std::string lastScene;
  int battles = 0, wins = 0;
  double played = 0;
  double lastInLobby = 0;
};

TEST_P(RandomPlayTest, NothingBreaksAndTheLobbyStaysWithinReach) {
  options.seed = FromEnvironment("VARNOK_RANDOM_SEED", 1) * 1000 + GetParam();
  drive::RandomPlayer player(options.seed);
  Boot();
  ReachStage(GetParam());
  for (const int minutes = FromEnvironment("VARNOK_RANDOM_MINUTES", 4); played < minutes * 60;) {
    Play(player);
    const bool sound = engine::Errors::Count() == 0 && Save().PlayerMoney >= 0 &&
                       Save().ReviveGoldCoins >= 0 && played - lastInLobby < kStuckSeconds;
    ASSERT_TRUE(sound) << "after " << played << " s, with " << Save().PlayerMoney << " money and "
                       << Save().ReviveGoldCoins << " gold, on " << testing::PrintToString(driver->Stack())
                       << ", following " << testing::PrintToString(latest);
    if (player.OneIn(3000)) player.OneIn(2) ? Restart() : Boot();
  }
  PrintCounts();
  // Even a short run leaves the title screen and opens something.
  EXPECT_GE(panels.size(), 3U);
}

INSTANTIATE_TEST_SUITE_P(FromStage, RandomPlayTest, testing::Values(1, 40, 300),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
