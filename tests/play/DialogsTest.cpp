/*
 * Drives the lobby's dialogs by taps and compares what they show with the saved record and the
 * engine's state. A test enters the lobby first, then reaches a dialog by tapping its button or by
 * pushing its panel straight onto the stack. Two of the tests restart the game halfway, so that
 * what they read afterwards has to come from the saved record and not from memory.
 */
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/core/AudioMananger.h"
#include "game/core/GameDefines.h"
#include "game/core/ResourceMananger.h"
#include "support/GameTest.h"

namespace game {
namespace {

class DialogsTest : public GameTest {
 protected:
  void Open(const std::string& panel) {
    driver->Push(panel);
    driver->Step(0.2f);
  }
  void Setting(const std::string& control) { Tap("UISettingPanel." + control); }
  /// Those of music, sound, vibration, and the three quality levels.
  std::string Marks() const {
    std::string marks;
    for (const std::string mark :
         {"Right", "Right1", "ShockCheck", "obj_RightPool[0]", "obj_RightPool[1]", "obj_RightPool[2]"})
      marks += driver->IsVisible("UISettingPanel." + mark) ? 'x' : '-';
    return marks;
  }
  void Pause() {
    Tap("UICharacterPanel.btn_Pause");
    ASSERT_EQ(Top(), "UISettingPanel");
  }
};

TEST_F(DialogsTest, SettingsTakeEffectAndSurviveARestart) {
  EnterLobby();
  Tap("UIMainPanel.btn_Setting");
  // Read by position: music, sound and vibration are on, and of the three quality marks only the
  // last shows.
  EXPECT_EQ(Marks(), "xxx--x");
  EXPECT_EQ(driver->Read("UISettingPanel.text_NumSHow"), "30%");
  EXPECT_FALSE(driver->IsVisible("UISettingPanel.btn_Setting"));

  const float fullWidth = engine::Screen::Size().x;
  // The checks toggle, so music and vibration go off while sound, left alone, stays on. The full
  // width is read before these taps because they also halve it.
  for (const char* control : {"btn_Check", "btn_Shock", "btn_Low", "SenSlider"}) Setting(control);
  EXPECT_EQ(Marks(), "-x-x--");
  EXPECT_EQ(AudioMananger::GetAudioMananger().BGMAudioSource->volume, 0);
  EXPECT_EQ(engine::Screen::Size().x, fullWidth / 2);
  for (const char* control : {"btn_Check1", "btn_Mid", "btn_Close"}) Setting(control);
  EXPECT_EQ(Top(), "UIMainContentPanel1");

  Restart();
  EnterLobby();
  Tap("UIMainPanel.btn_Setting");
  EXPECT_EQ(Marks(), "----x-");
  // The tap on the slider before the restart moved it from 30% to 50%.
  EXPECT_EQ(driver->Read("UISettingPanel.text_NumSHow"), "50%");
}

TEST_F(DialogsTest, AChosenPortraitShowsInTheTopBarAndIsKept) {
  EnterLobby();
  Tap("UIMainPanel.image_Avatar");
  Tap("UIAvatarPanel.avatarParent/11");
  EXPECT_FALSE(driver->IsVisible("UIAvatarPanel.avatarParent/0/Select"));
  EXPECT_EQ(driver->Find("UIMainPanel.image_Avatar")->Get<engine::Image>()->sprite,
            ResourceMananger::GetAvatarSprite(11));
  Restart();
  EnterLobby();
  Tap("UIMainPanel.image_Avatar");
  EXPECT_TRUE(driver->IsVisible("UIAvatarPanel.avatarParent/11/Select"));
  Tap("UIAvatarPanel.btn_Back");
  EXPECT_EQ(Top(), "UIMainContentPanel1");
}

TEST_F(DialogsTest, TheStaminaDialogPaysForAVideoAndClosesOnlyFromItsOtherPage) {
  EnterLobby();
  Open("UITiLiPanel");
  const DateTime full = Save().FullTiLiTime = DateTime::Now().AddSeconds(9000);
  Tap("UITiLiPanel.btn_Watch");
  WatchVideo();
  EXPECT_EQ(Save().Player_TiLi, 5);
  // The time at which stamina is full moves 3000 seconds nearer for 5 points, or 600 seconds a
  // point.
  EXPECT_EQ(full.SecondsSince(Save().FullTiLiTime), 3000);

  // A drag that starts and ends on one spot is a press there, which reaches the backdrop without
  // naming a widget.
  const auto tapBackdrop = [this] { driver->Drag({20, 300}, {20, 300}, 0.1f); };
  tapBackdrop();
  EXPECT_EQ(Top(), "UITiLiPanel");
  Tap("UITiLiPanel.btn_CloseAdsPanel");
  tapBackdrop();
  EXPECT_EQ(Top(), "UIMainContentPanel1");
}

TEST_F(DialogsTest, EveryAnswerEndsTheAskingAndOnlyYesPays) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"btn_No"}, 0}, {{"btn_Yes", "btn_Cancel"}, 2000}, {{"btn_Yes", "btn_GoTo"}, 2000}};
  for (const auto& [answers, paid] : cases) {
    Boot();
    EnterLobby();
    Save().PlayerMoney = 0;
    Save().needToShowMark = true;
    Open("UIThanksPanel");
    for (const std::string& answer : answers) Tap("UIThanksPanel." + answer);
    EXPECT_EQ(Save().PlayerMoney, paid);
    EXPECT_FALSE(Save().needToShowMark);
    // The whole stack is searched, since a panel left beneath another would escape a look at the
    // top alone.
    EXPECT_THAT(driver->Stack(), testing::Not(testing::Contains("UIThanksPanel")));
  }
}

}  // namespace
}  // namespace game
