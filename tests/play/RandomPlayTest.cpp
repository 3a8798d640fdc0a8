#include <deque>

#include "drive/RandomPlayer.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Interface.h"
#include "support/GameTest.h"

namespace game {
namespace {

int FromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? engine::ParseNumber<int>(text).value() : otherwise;
}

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
    latest.push_back(player.Act(*driver));
    if (latest.size() > 25) latest.pop_front();
    played += engine::Time::UnscaledNow() - before;
    if (CanStartABattle()) lastInLobby = played;
  }

  std::deque<std::string> latest;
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
}

INSTANTIATE_TEST_SUITE_P(FromStage, RandomPlayTest, testing::Values(1, 40, 300),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
