/*
 * Plays the lobby's upgrade pages with balances chosen to the coin, and checks prices, refusals,
 * displayed figures and what survives a restart. The fixture boots with money, gold and power at
 * zero, and each test then writes what it needs into the save, often while the panel is open. Tap
 * goes by the path of a widget, which the small path helpers build from an index or id. Progress
 * is the shared snapshot: a refusal and a restart must both leave it unchanged.
 */
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ProgressionTest : public GameTest {
 protected:
  ProgressionTest() {
    Boot();
    SkipEntryDialogs();
    Save().PlayerMoney = Save().ReviveGoldCoins = Save().FightPower = Save().LastAddRankPower = 0;
  }

  void OpenTab(const std::string& button) { Tap("UIMainPanel." + button); }
  void OpenRanks() {
    Tap("UIMainContentPanel.btn_Rank");
    driver->Step(0.5f);
  }

  // Guns are numbered from 0, like the save's weapon lists, and the number appears twice in the
  // path.
  static std::string Gun(int index, const std::string& part) {
    return "UIWeaponPanel.WeaponContent/" + std::to_string(index) + "/" + std::to_string(index) + "/" + part;
  }
  // Skills are numbered from 1 here but from 0 in the save's lists: skill 2 is SkillLevelList[1].
  static std::string Skill(int id, const std::string& part) {
    return "UIShopPanel.Content/" + std::to_string(id) + "/Bg/" + part;
  }
  static std::string Rank(int row, const std::string& part) {
    return "UIRankListPanel.Content/" + std::to_string(row) + "/" + part;
  }
  std::string Read(const std::string& target) const { return driver->Read(target); }
  bool IsGreen(const std::string& button) const {
    return driver->Find(button)->Get<engine::Image>()->sprite ==
           engine::Resources::Load<engine::Sprite>("Theme/ButtonGreen");
  }

  // The tuple holds copies, so a snapshot keeps the old values while the save changes. A field
  // missing here is not watched by the refusal and restart checks.
  static auto Progress() {
    const SaveData& s = Save();
    return std::tuple(s.PlayerMoney, s.ReviveGoldCoins, s.FightPower, s.WeaponLevelList, s.WeaponCardNumList,
                      s.AddWeaponPowerLevel, s.SkillLevelList, s.SkillCardNumList, s.SkillPool, s.PropLevel,
                      s.playerProp.DpsPower, s.NowMissionTarget, s.NextMissionTarget, s.LastAddRankPower);
  }

  void ExpectRefusal(const std::string& button, const std::string& toast) {
    const auto before = Progress();
    Tap(button);
    ASSERT_EQ(Top(), "UITipsPanel") << button;
    EXPECT_EQ(Read("UITipsPanel.text_Tips"), toast);
    EXPECT_EQ(Progress(), before);
    // Lets the toast go, so that it does not cover the next button.
    driver->Step(1.1f);
  }

  void ExpectItSurvivesARestart() {
    const auto before = Progress();
    Restart();
    EXPECT_EQ(Progress(), before);
  }
};

TEST_F(ProgressionTest, AGunIsUpgradedAndStrengthenedForExactPrices) {
  const int price = Hub().weaponNeed[0][0];
  Save().WeaponLevelList[1] = kMaxUpgradeLevel;
  // One step below the top, so a single strengthening reaches it and the next must be refused.
  Save().AddWeaponPowerLevel[0] = kMaxStrengthenLevel - 1;
  EnterLobby();
  OpenTab("btn_Weapon");
  ExpectRefusal(Gun(0, "Equip"), "Not enough cards");
  // Enough cards and one coin too few, so the refusal can come from the money alone.
  Save().WeaponCardNumList[0] = 35;
  Save().PlayerMoney = price - 1;
  ExpectRefusal(Gun(0, "Equip"), "Not enough money");
  ExpectRefusal(Gun(0, "Power/PowerUp"), "Not enough gold");

  Save().PlayerMoney = price + 5000;
  // Tapped through the driver directly, so the second tap follows at once. The 25 cards left would
  // cover the 20 needed next, so an upgrade by two levels would mean that the tap was not ignored.
  driver->Tap(Gun(0, "Equip"));
  Tap(Gun(0, "Equip"));  // too soon after the first
  EXPECT_EQ(Save().WeaponLevelList[0], 1);
  EXPECT_EQ(Save().PlayerMoney, 5000);
  EXPECT_EQ(Read(Gun(0, "Title/Slider/LeftText")) + "/" + Read(Gun(0, "Title/Slider/RightText")), "25/20");
  EXPECT_EQ(Read(Gun(0, "PropParent/Prop/PowerNum/PropNum")), "18.8");
  EXPECT_TRUE(IsGreen(Gun(0, "Equip")));
  EXPECT_EQ(Read(Gun(1, "Equip")), "MAX");
  EXPECT_FALSE(IsGreen(Gun(1, "Equip")));

  Save().ReviveGoldCoins = 17200;
  Tap(Gun(0, "Power/PowerUp"));
  EXPECT_EQ(Save().ReviveGoldCoins, 1);
  EXPECT_EQ(Read(Gun(0, "PropParent/Prop/PowerNum")), "+28.2");
  ExpectRefusal(Gun(0, "Power/PowerUp"), "Already at the highest level");
  // Power grows by a hundredth of the money and a tenth of the gold spent: 17199 gold give 1719,
  // the fraction dropped.
  EXPECT_EQ(Read("UIMainPanel.text_Name"), std::to_string(price / 100 + 1719));
  ExpectItSurvivesARestart();
}

TEST_F(ProgressionTest, AnUnlockedGunMovesAheadOfTheLockedOnes) {
  constexpr int kFifthCard = 7;
  EnterLobby();
  OpenTab("btn_Weapon");
  // The distance between neighbouring cards on the screen, so the swipes fit whatever the layout:
  // three of 0.8 move the row by about 2.4 cards.
  const float width =
      driver->Aim(driver->Find(Gun(1, "Equip"))).x - driver->Aim(driver->Find(Gun(0, "Equip"))).x;
  const engine::Vec2 grip = driver->Aim(driver->Find(Gun(2, "Equip")));
  for (int swipes = 0; swipes < 3; ++swipes) driver->Drag(grip, grip - engine::Vec2(width * 0.8f, 0), 1);
  driver->Step(1);
  ExpectRefusal(Gun(kFifthCard, "Unlock/LockButton"), "Not enough gold");

  Save().ReviveGoldCoins = 100;
  Tap(Gun(kFifthCard, "Unlock/LockButton"));
  EXPECT_EQ(Save().ReviveGoldCoins, 10);
  EXPECT_EQ(Save().WeaponCardNumList[kFifthCard], 30);
  // Unlocking costs 90 gold but adds no power, unlike an upgrade.
  EXPECT_EQ(Save().FightPower, 0);
  EXPECT_EQ(driver->Find("UIWeaponPanel.WeaponContent/7")->SiblingIndex(), 4);
  // Aim throws for a button that cannot be reached, so this shows that the moved card is still in
  // view.
  EXPECT_NO_THROW(driver->Aim(driver->Find(Gun(kFifthCard, "Equip"))));
}

TEST_F(ProgressionTest, ASkillIsUpgradedAndChosenAndANewOneGetsItsCard) {
  Save().SkillLevelList[1] = 8;
  Save().SkillCardNumList[1] = 90;
  EnterLobby();
  OpenTab("btn_Shop");
  ExpectRefusal(Skill(5, "UpgradeButton"), "Not enough cards");
  ExpectRefusal(Skill(2, "UpgradeButton"), "Not enough money");
  Save().PlayerMoney = 28300;
  Tap(Skill(2, "UpgradeButton"));
  EXPECT_EQ(Save().PlayerMoney, 15);
  EXPECT_EQ(Save().SkillCardNumList[1], 0);
  EXPECT_EQ(Save().NowMissionTarget[2], 1);
  EXPECT_EQ(Read(Skill(2, "Prop1Text")), "56.5%");

  // Skill 7 is tapped first and must leave no trace; the accepted ones fill the pool from the
  // front, and 0 marks the free place.
  for (const int id : {7, 2, 5}) Tap(Skill(id, "Choose"));
  EXPECT_THAT(Save().SkillPool, testing::ElementsAre(2, 5, 0));
  EXPECT_TRUE(driver->IsVisible(Skill(2, "Chosen/Tick")));
  EXPECT_FALSE(driver->IsVisible(Skill(7, "Chosen/Tick")));

  // As many skills hold cards as at the first opening.
  OpenTab("btn_Stage");
  // Skill 2 has just used up its cards and skill 10 gains one, so a page that compared mere counts
  // would miss the change.
  Save().SkillCardNumList[9] = Save().NewNewSkill[9] = 1;
  OpenTab("btn_Shop");
  EXPECT_EQ(Read(Skill(10, "Prop")), "LENGTH:");
  OpenTab("btn_Stage");
  EXPECT_EQ(Save().NewNewSkill[9], 0);
  ExpectItSurvivesARestart();
}

TEST_F(ProgressionTest, AnAttributeIsBoughtAndItsMissionPaysOnce) {
  const std::string damage = "UIPropPanel.Content/2/Bg/", health = "UIPropPanel.Content/3/Bg/";
  Save().wave = 3;
  Save().PropLevel[3] = kMaxAttributeLevel;
  EnterLobby();
  OpenTab("btn_Prop");
  ExpectRefusal(damage + "UpgradeButton", "Not enough money");
  // Exactly the price of the damage upgrade. The maxed health button is tapped first, and had it
  // taken a coin, the purchase after it would fail.
  Save().PlayerMoney = 1272;
  Tap(health + "UpgradeButton");
  EXPECT_EQ(Read(health + "UpgradeButton"), "Max");
  driver->Tap(damage + "UpgradeButton");
  EXPECT_EQ(Save().PlayerMoney, 0);
  EXPECT_FLOAT_EQ(Save().playerProp.DpsPower, 0.04f);
  EXPECT_EQ(Read(damage + "AddBg/Text"), "+4%");

  // Leaving at once must not lose the new fight power.
  OpenTab("btn_Stage");
  driver->Step(1.2f);
  // 1272 money spent give 12 power.
  EXPECT_EQ(Read("UIMainPanel.text_Name"), "12");

  Tap("UIMainContentPanel.btn_Mission");
  // Rows are tapped more often than they can pay. With wave 3 two levels are passed, so row 0
  // stops at a target of 3.
  for (const char* row : {"0", "0", "0", "1", "3", "3", "4"})
    driver->Tap(std::string("UIMissionPanel.Content/") + row + "/ReciveButton");
  EXPECT_EQ(Save().PlayerMoney, 200);
  EXPECT_EQ(Save().ReviveGoldCoins, 2);
  EXPECT_EQ(Read("UIMissionPanel.Content/0/Name"), "Passed Level (2/3)");
  Tap("UIMissionPanel.btn_Close");
  EXPECT_EQ(Top(), "UIMainContentPanel1");
  ExpectItSurvivesARestart();
}

TEST_F(ProgressionTest, TheRankListPaysATenthOfTheGainOnceOrDoubleForAVideo) {
  Save().FightPower = 25;
  EnterLobby();
  OpenRanks();
  EXPECT_EQ(Read(Rank(4, "Rank")), "NO." + std::to_string(Save().LastRank));
  // A tenth of 25 is 2 gold, paid once although three buttons are pressed.
  for (const char* button : {"GetButton", "GetButton", "DoubleButton"}) Tap(Rank(4, button));
  EXPECT_EQ(Save().ReviveGoldCoins, 2);
  Tap("UIRankListPanel.btn_Back");
  EXPECT_FALSE(driver->IsVisible("UIMainContentPanel.RankRedPoint"));

  // The gain counts from the last payment: 200000 more power give 20000 gold, doubled to 40000 on
  // top of the 2 already held.
  Save().FightPower = 200025;
  OpenRanks();
  EXPECT_EQ(driver->Find("UIRankListPanel.Content")->ChildCount(), 6);
  EXPECT_EQ(Read(Rank(0, "Rank")), "NO.1");
  EXPECT_EQ(Read(Rank(0, "Power/NowPower")), "200025");
  Tap(Rank(0, "DoubleButton"));
  WatchVideo();
  EXPECT_EQ(Save().ReviveGoldCoins, 40002);
  ExpectItSurvivesARestart();
}

TEST_F(ProgressionTest, TheSuperWeaponShopSellsWhatIsLackingUntilItIsSoldOut) {
  const std::string shop = "UISuperWeaponPanel.";
  // Weapon 24 holds a card and weapon 25 a level. Either counts as owned, which leaves 26 and 27
  // for sale.
  Save().WeaponCardNumList[23] = Save().WeaponLevelList[24] = 1;
  EnterLobby();
  driver->Push("UISuperWeaponPanel");
  driver->Step(0.2f);
  ExpectRefusal(shop + "btn_Buy", "Not enough gold");
  // The sum of both prices, so the balance must end at exactly 0.
  Save().ReviveGoldCoins = 3080 + 2740;
  Tap(shop + "btn_Left");
  for (const int id : {27, 26}) {
    Tap(shop + "btn_Buy");
    ASSERT_TRUE(driver->UntilTop("UISuperWeaponPanel", 5));
    EXPECT_EQ(Save().WeaponCardNumList[id - 1], 30);
    // A bought weapon is also equipped at once.
    EXPECT_EQ(Save().mainWeaponID, id);
  }
  EXPECT_EQ(Save().ReviveGoldCoins, 0);
  EXPECT_TRUE(driver->IsVisible(shop + "SoldOut/Stamp"));
  Tap(shop + "btn_Close");
  EXPECT_EQ(Top(), "UIMainContentPanel1");
}

}  // namespace
}  // namespace game
