/*
 * Checks the result screen without fighting a battle: a test writes the outcome into the hub and
 * the save, loads the balance scene and reads back what the save has become. The fixture's
 * constructor brings the game to the lobby, and Finish sets the stage and the fort's health before
 * it loads the scene. Other inputs, such as money, experience or head shots, therefore have to be
 * set before Finish is called. Save and hub live on between calls in one test, so earlier cases
 * can affect later ones.
 */
#include "game/core/EventCenter.h"
#include "game/core/GameDefines.h"
#include "support/GameTest.h"

namespace {

using namespace game;

class ResultScreenTest : public GameTest {
 protected:
  ResultScreenTest() {
    Boot();
    SkipEntryDialogs();
    EnterLobby();
  }

  void Finish(int stage, float fort) {
    Hub().SelectWave = stage;
    Hub().FinalHp = fort;
    UIManager::Instance().LoadScene(kBalanceScene);
    driver->Step(0.1f);
  }
};

TEST_F(ResultScreenTest, TheFortDecidesTheStarsAndTheReward) {
  const WaveDataStage& stage = *ZombiesDataMananger::GetWaveData(1);
  const std::tuple<float, int, int> cases[] = {{0, 0, 0},
                                               {0.29f, 1, stage.Bronze},
                                               {0.3f, 2, stage.Silver},
                                               {0.6f, 3, stage.Gold},
                                               {0.1f, 3, stage.Bronze}};
  // The cases build on one another, since just the money is reset. The last one, at 0.1, is paid
  // bronze yet keeps the 3 stars earned at 0.6, so their order matters.
  for (const auto& [fort, bestStars, reward] : cases) {
    Save().PlayerMoney = 0;
    Finish(1, fort);
    EXPECT_EQ(Save().MissionSNumList[0], bestStars) << fort;
    EXPECT_EQ(Save().PlayerMoney, reward) << fort;
    EXPECT_EQ(Save().wave, fort > 0 ? 2 : 1) << fort;
  }
}

TEST_F(ResultScreenTest, TheMoneyShownIsPaidAndDoubledOnce) {
  Save().PlayerMoney = Save().PlayerExp = 0;
  Save().playerProp.Money = 0.5f;
  Hub().ZombieMoney = 60;
  Hub().headCount = 10;
  Hub().DoubleMoney = 10;
  Finish(1, 0);
  EXPECT_EQ(Save().PlayerMoney, 150);
  EXPECT_EQ(Save().PlayerExp, 60);

  driver->Step(2.5f);
  Tap("UIBalancePanel.btn_Double");
  // Asks for the doubling again after the button has been tapped. It must not pay twice: 300 is 2
  // x 150.
  EventCenter::Broadcast(EventTypeEnum::BalanceDoubleReward);
  ASSERT_TRUE(driver->UntilScene(kMainScene, 2));
  EXPECT_EQ(Save().PlayerMoney, 300);
}

TEST_F(ResultScreenTest, ABattleBringsOneLevelAtMostAndNoneBeyondTheLast) {
  for (const int level : {1, kMaxPlayerLevel}) {
    const int next = std::min(level + 1, kMaxPlayerLevel);
    Save().PlayerLevel = level;
    Save().PlayerExp = 100'000'000;
    Finish(1, 0);
    EXPECT_EQ(Save().PlayerLevel, next);
    // The experience deducted is that of the level arrived at, so from level 1 it is the row of
    // level 2.
    EXPECT_EQ(Save().PlayerExp, 100'000'000 - ExpDataManager::GetExpInfo(next)->Exp);
  }
}

TEST_F(ResultScreenTest, MilestonesBringGiftsAndLateWinsRaiseTheDifficulty) {
  struct Case {
    int stage;
    bool chapterGift, fiveGift, harder;
  };
  for (const auto [stage, chapterGift, fiveGift, harder] : {Case{7, false, false, false},
                                                            {8, true, false, false},
                                                            {10, false, true, false},
                                                            {kStageCount, false, true, true}}) {
    Save().wave = stage;
    // Cleared for each case, because the gift of stage 10 would otherwise still be set for the
    // next one.
    Save().Show5Gift = 0;
    const float difficulty = Save().WaveDiffNormal;
    Finish(stage, 1);
    EXPECT_EQ(Hub().needShowStageReward, chapterGift) << stage;
    EXPECT_EQ(Save().Show5Gift, fiveGift) << stage;
    EXPECT_EQ(Save().WaveDiffNormal > difficulty, harder) << stage;
  }
}

}  // namespace
