/*
 * Works the lobby's stage page as a player would, by tapping its fields, and reads the result from
 * its texts, the save or the scene that follows. Tests prepare the save after Boot where they use
 * it, and before EnterLobby, so that the page opens with those values. Press waits 0.3 s after a
 * tap to let the page settle before it is read.
 */
#include "game/core/EventCenter.h"
#include "game/core/GameDefines.h"
#include "support/GameTest.h"

namespace game {
namespace {

class StagePageTest : public GameTest {
 protected:
  void EnterAtStage(int stage) {
    Boot();
    Save().wave = stage;
    SkipEntryDialogs();
    EnterLobby();
  }

  void Press(const std::string& field) {
    driver->Tap("UIMainContentPanel." + field);
    driver->Step(0.3f);
  }
  std::string Read(const std::string& field) const { return driver->Read("UIMainContentPanel." + field); }
  std::string Selection() const { return Read("text_Title") + ", " + Read("text_Mission1"); }
};

TEST_F(StagePageTest, OnlyOpenStagesCanBeChosenAndTheChosenOneStarts) {
  EnterAtStage(10);
  // Stage 11 is not open yet at stage 10, and the right arrow has no further page to offer, so
  // both presses leave mission 10 selected. Below, the second left press likewise finds nothing
  // before STAGE 1.
  Press("LevelIconParent/11");
  Press("btn_Right");
  EXPECT_EQ(Selection(), "STAGE 2, Mission 10");
  Press("btn_Left");
  Press("btn_Left");
  EXPECT_EQ(Selection(), "STAGE 1, Mission 1");
  Press("LevelIconParent2/5");
  Press("btn_StartGame");
  ASSERT_TRUE(driver->UntilScene("快速出图僵尸场景2", 4));
  EXPECT_EQ(Hub().SelectWave, 5);
}

TEST_F(StagePageTest, NoStageBeyondTheLastIsOffered) {
  // One past the end, as after winning the last stage; the page has to fall back to mission 495.
  EnterAtStage(kStageCount + 1);
  EXPECT_EQ(Selection(), "STAGE 62, Mission 495");
  EXPECT_FALSE(driver->IsVisible("UIMainContentPanel.LevelIconParent/496"));
}

TEST_F(StagePageTest, TheGunArrowsWrapRoundTheOwnedGuns) {
  Boot();
  Save().AddWeaponPowerLevel[0] = 10;
  EnterLobby();
  std::vector<int> chosen;
  for (const char* arrow : {"btn_WeaponRight", "btn_WeaponRight", "btn_WeaponLeft", "btn_WeaponRight"}) {
    Press(arrow);
    chosen.push_back(Save().mainWeaponID);
  }
  EXPECT_THAT(chosen, testing::ElementsAre(3, 1, 3, 1));
  // The arrows have ended on gun 1, whose power level of 10 was set at index 0. Its bonus is 0.3
  // of the power shown, and the tolerance allows for a figure with one decimal.
  const float power = std::stof(Read("PropItem/PowerText/NumText"));
  EXPECT_NEAR(std::stof(Read("PropItem/PowerText")), power * 0.3f, 0.051f);
}

TEST_F(StagePageTest, BadgesFollowTheClockAndTheNewCards) {
  Boot();
  Save().NewNewWeapon[26] = Save().NewNewSkill[0] = Save().NewNewSkill[1] = 1;
  EnterLobby();
  // The texts are joined, so "12" means one new weapon and two new skills, not twelve.
  EXPECT_EQ(driver->Read("UIMainPanel.text_WeaponRed") + driver->Read("UIMainPanel.text_SkillRed"), "12");
  EXPECT_TRUE(driver->IsVisible("UIMainContentPanel.image_SignInRed"));
  EXPECT_FALSE(driver->IsVisible("UIMainPanel.image_RedPoint") ||
               driver->IsVisible("UIMainPanel.btn_FreeGift"));

  driver->MoveClock(kDailyBoxSeconds);
  driver->Step(30);
  EXPECT_EQ(driver->Read("UIMainPanel.text_Red"), "2");
  EventCenter::Broadcast(EventTypeEnum::OutSideCloseRed, 1);
  EXPECT_EQ(driver->Read("UIMainPanel.text_Red"), "1");
  // Clears the weapon badge on the screen and its mark in the save, or the badge would return.
  EventCenter::Broadcast(EventTypeEnum::SingleChangeRedPoint, true, true);
  EXPECT_FALSE(driver->IsVisible("UIMainPanel.image_WeaponRed"));
  EXPECT_EQ(Save().NewNewWeapon[26], 0);
}

TEST_F(StagePageTest, StaminaCountsDownToItsNextPoint) {
  EnterLobby();
  EXPECT_EQ(driver->Read("TiLiManager.text_Time"), "(MAX)");
  // The figures fit one point every 600 s: 1300.9 s is two whole periods and 100.9 s, so 3 points
  // of 20 are missing and the next is due in 01:40.
  Save().FullTiLiTime = DateTime::Now().AddSeconds(1300.9);
  Tap("UIMainPanel.btn_Stage");
  EXPECT_EQ(driver->Read("TiLiManager.text_Time"), "01:40");
  EXPECT_EQ(Save().Player_TiLi, 17);

  Tap("UIMainContentPanel.btn_StartGame");
  ASSERT_TRUE(driver->UntilScene(kLoadingScene, 2));
  EXPECT_EQ(Save().Player_TiLi, 20);
}

}  // namespace
}  // namespace game
