/*
 * Starts the game and checks parts that much else rests on: loading bar, prices, money, number
 * text, panel stack, pools, sound and resolution. The tests act through the game's own singletons
 * and let time pass with driver->Step. Boot or EnterLobby has to come before those singletons are
 * used, and a change of scene shows what survives it.
 */
#include <climits>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/core/AudioMananger.h"
#include "game/core/GameObjectPool.h"
#include "game/core/IReset.h"
#include "game/core/Numbers.h"
#include "game/core/ObjectPool.h"
#include "game/hub/ResolutionMananger.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;

using FoundationTest = GameTest;

TEST_F(FoundationTest, TheTitleScreenFillsItsBarAndLeadsToTheLobby) {
  Boot();
  // 30% after half a second puts the full bar at about 1.67 s: not yet there after 1.5 s, but
  // reached by 1.8 s.
  driver->Step(0.5f);
  EXPECT_EQ(driver->Read("UILoginPanel.text_Num"), "30%");
  EXPECT_FALSE(driver->UntilScene("MainScene", 1));
  EXPECT_TRUE(driver->UntilScene("MainScene", 0.3f));
}

TEST_F(FoundationTest, PriceCurves) {
  Boot();
  EXPECT_THAT(Hub().SkillNeed, ElementsAre(474, 791, 1319, 2199, 3665, 6109, 10182, 16971, 28285, 47142));
  EXPECT_EQ(Hub().PropNeed,
            (std::vector{1272,  1818,  2598,  3712,   5303,   7576,   10823,  15462,  22089,  31557,
                         45082, 64403, 92005, 131436, 187767, 268239, 383199, 547428, 782040, 1117200}));
  EXPECT_EQ(Hub().AddPowerPostList,
            (std::vector{7,    9,    11,   13,   16,   19,   23,   27,    32,    38,    45,   53,   62,
                         73,   85,   99,   116,  135,  157,  183,  213,   248,   289,   337,  393,  458,
                         533,  620,  721,  839,  976,  1136, 1321, 1537,  1788,  2080,  2419, 2813, 3271,
                         3804, 4424, 5145, 5983, 6957, 8090, 9407, 10939, 12720, 14791, 17199}));
  std::vector<int> gun(10);
  // Fills the vector to the size it already has; each price is about 5/3 of the one before, as
  // 6428 leads to 10714.
  MediumManager::GetNeed(100000, gun, 5.6f, 0.4f);
  EXPECT_THAT(gun, ElementsAre(107, 179, 299, 499, 832, 1387, 2313, 3856, 6428, 10714));
}

TEST_F(FoundationTest, SpendingRaisesFightPowerAndNoTotalOverflows) {
  Boot();
  Hub().AddPlayerMoney(250, false, true);
  Hub().AddPlayerMoney(-250, false, true);
  Hub().AddPlayerGold(-25, false, true);
  EXPECT_EQ(Save().FightPower, 4);

  Save().PlayerMoney = Save().FightPower = INT_MAX - 1;
  Hub().AddPlayerMoney(INT_MAX, false, false);
  // INT_MIN has no positive counterpart in an int, so the amount spent cannot simply be negated
  // before it raises the power.
  Hub().AddPlayerGold(INT_MIN, false, true);
  EXPECT_THAT((std::vector{Save().PlayerMoney, Save().ReviveGoldCoins, Save().FightPower}),
              ElementsAre(INT_MAX, INT_MIN, INT_MAX));
  EXPECT_EQ(Hub().GetRankNum(), 1);
}

// Rounding goes by the decimal digits as written: 1.005 is stored slightly below that value and
// still becomes 1.01. 2.5 becomes 3, not the even 2, and -0.2 loses its minus sign.
TEST(NumbersTest, HalvesRoundAwayFromZero) {
  EXPECT_THAT((std::vector{Fixed(2.5f, 0), Fixed(0.45f, 1), Fixed(1.005, 2), Fixed(-0.2f, 0),
                           ShortDecimal(8.f), ShortDecimal(0.29f * 100)}),
              ElementsAre("3", "0.5", "1.01", "0", "8", "29"));
}

/// A panel that notes what the stack tells it.
struct Witness final : UIBase {
  void OnPause() override { notes += 'p'; }
  void OnResume() override { notes += 'r'; }
  void OnExit() override { notes += 'x'; }

  std::string notes;
};

TEST_F(FoundationTest, AToastLeavesTheStackWhereverItLies) {
  Boot();
  UIManager& panels = UIManager::Instance();
  const Ref<Witness> below = Object::Create("below")->Add<Witness>(),
                     above = Object::Create("above")->Add<Witness>();
  panels.SetDefaultPopPanel(UIPanelType::UIGamemPanel, *below);
  UIBase::SetTips("first");
  UIBase::SetTips("second");
  // below is covered by two toasts, so popping it by name leaves the stack as it was.
  panels.PopPanel("below");
  driver->Step(0.3f);
  EXPECT_THAT(driver->Stack(), ElementsAre("UIGamemPanel", "UITipsPanel", "UITipsPanel"));
  EXPECT_EQ(driver->Read("UITipsPanel.text_Tips"), "second");

  panels.SetDefaultPopPanel(UIPanelType::UISelectPanel, *above);
  driver->Step(1);
  EXPECT_FALSE(driver->IsVisible("UITipsPanel.text_Tips"));
  panels.PopPanel("above");
  panels.PopPanel("below");
  // One pause and one resume, although two toasts and another panel came and went above it.
  EXPECT_EQ(below->notes, "prx");
  EXPECT_FALSE(panels.GetTopPanel());
}

TEST_F(FoundationTest, APanelThatIsNoLongerOpenedLetsGoOfItsPicturesAfterSomeScenes) {
  Boot();
  SkipEntryDialogs();
  EnterLobby();
  driver->Push("UIEquipmentPanel");
  // A weak pointer, so that the test itself does not keep the template loaded.
  const std::weak_ptr<const engine::Template> shape =
      engine::Resources::Load<engine::Template>("Prefabs/UIPanelType/UIEquipmentPanel");
  ASSERT_FALSE(shape.expired());
  for (int visit = 0; visit < 3; ++visit) {
    UIManager::Instance().LoadScene("MainScene");
    EnterLobby();
  }
  EXPECT_TRUE(shape.expired());
}

TEST_F(FoundationTest, PooledObjectsComeBackOnTimeAndAreMadeAnewAfterASceneChange) {
  Boot();
  const Ref<Object> original = Object::Create("spark");
  // Copies are made from it after the scene change too, so it must outlive the scene.
  original->KeepAcrossScenes();
  const auto take = [&] { return ObjectPool::Instance().CreateObject("spark", original, 0.2f, true); };
  const Ref<Object> first = take();
  EXPECT_NE(take(), first);
  driver->Step(0.25f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(take(), first);
  EnterLobby();
  // The copy died with its scene and its Ref reads as empty; the pool has to notice this and make
  // another.
  EXPECT_FALSE(first);
  EXPECT_TRUE(take());
}

TEST_F(FoundationTest, OnlyAReusedCopyIsReset) {
  struct Counter final : engine::Component, IReset {
    void ResetStatus() override { ++resets; }
    int resets = 0;
  };
  Boot();
  GameObjectPool& pool = GameObjectPool::Instance();
  const Ref<Object> original = Object::Create("crate"), first = pool.CreateObject(original);
  // Added after the copy was made, so it counts nothing but later resets.
  const Ref<Counter> counter = first->Add<Counter>();
  EXPECT_NE(pool.CreateObject(original), first);
  pool.CollectAll("crate");
  EXPECT_EQ(pool.CreateObject(original), first);
  EXPECT_TRUE(first->IsActive());
  EXPECT_EQ(counter->resets, 1);
}

TEST_F(FoundationTest, TenCopiesOfASoundAtMostAndNoneWhileMuted) {
  Boot();
  AudioMananger& audio = AudioMananger::GetAudioMananger();
  for (int i = 0; i < 12; ++i) PlaySound(DBMusic::Click);
  EXPECT_EQ(audio.Owner().ChildCount(), 10);
  engine::Time::SetScale(0);
  driver->Step(1);
  Save().AudioMute = Save().BGMMute = true;
  PlaySound(DBMusic::Click);
  // The stopped clock has not kept the ten copies alive, and the muted click has added none.
  EXPECT_EQ(audio.Owner().ChildCount(), 0);

  audio.BGMPlay("BGM1");
  // Muted music still plays, at volume 0, whereas a muted effect is not started at all.
  EXPECT_TRUE(audio.BGMAudioSource->IsPlaying() && audio.BGMAudioSource->volume == 0);
  audio.BGMPlay("NoSuchTrack");
  EXPECT_FALSE(audio.BGMAudioSource);
}

TEST_F(FoundationTest, AQualityLevelShrinksThePictureUntilTheLobby) {
  options.size = {1000, 601};
  EnterLobby();
  ResolutionMananger::_instance->OutSetQuality(2);
  ResolutionMananger::_instance->OutSetQuality(4);
  // Two thirds of 1000 by 601 with the fractions cut off, from 666.67 and 400.67.
  EXPECT_EQ(engine::Screen::Size(), glm::ivec2(666, 400));
  UIManager::Instance().LoadScene("MainScene");
  EXPECT_EQ(engine::Screen::Size(), options.size);
}

}  // namespace
}  // namespace game
