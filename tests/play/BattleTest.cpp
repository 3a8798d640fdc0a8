/*
 * Plays battles through keys, touches and HUD buttons, and checks the HUD, the save and the hub
 * afterwards. A bot fights where a whole battle matters; elsewhere Begin starts a battle, with
 * chosen enemies where they matter, and the test shoots or damages the fort directly. Save fields
 * that shape a battle are set before it starts.
 */
#include "drive/Bot.h"
#include "support/HudTest.h"

namespace {

using namespace game;
using engine::Input;
using BattleTest = HudTest;

TEST_F(BattleTest, ANewPlayerWinsTheFirstStageAndCollects) {
  EnterLobby();
  const int money = Save().PlayerMoney;
  drive::Bot::Attach(*driver);
  Tap("UIMainContentPanel.btn_StartGame");
  ASSERT_TRUE(driver->UntilScene(kBalanceScene, 150));
  driver->Step(2.5f);
  const int shown = std::stoi(driver->Read("UIBalancePanel.ItemParent/Item[1]/NumText"));
  Tap("UIBalancePanel.btn_Single");
  ASSERT_TRUE(driver->UntilScene(kMainScene, 3));

  EXPECT_GT(shown, ZombiesDataMananger::GetWaveData(1)->Gold);
  // The sum shown on the balance page must be exactly what reaches the save, so it is read before
  // the button leaves the page.
  EXPECT_EQ(Save().PlayerMoney, money + shown);
  EXPECT_EQ(Save().wave, 2);
  EXPECT_EQ(Save().MissionSNumList[0], 3);
  EXPECT_FALSE(Save().SelectSkillTutorial);
  EXPECT_EQ(Hub().ZombieMoney, 0);
}

TEST_F(BattleTest, AirSupportEndsANearlyWonBattleOnceTheFortIsLeftInPeace) {
  Begin({Wave(20, DBEnemy::luren1)});
  // The enemy built last is spared, so that 19 of the 20 can be shot and one is left.
  const Enemy straggler = built.back();
  ASSERT_TRUE(Until([&] {
    for (const Enemy& enemy : Director().Living()) {
      // Enemies whose m_Stop is still set are passed over and get their turn in a later round of
      // Until.
      if (enemy != straggler && !enemy->m_Stop) Shoot(enemy, kLethal);
    }
    player->reduceBehit();
    return player->shotDieCout == 19 && !straggler->m_Stop;
  }));
  // Stopped and without its agent, the straggler stays where it is and leaves the fort in peace,
  // which the wait for support depends on.
  straggler->m_Stop = true;
  straggler->m_NavMeshAgent->SetEnabled(false);
  straggler->m_Hp = kLethal;

  driver->Step(14);
  // 19 of 20 enemies are down, which is 95 percent.
  EXPECT_EQ(Reads("text_Percentage"), "95%");
  EXPECT_FALSE(Shows("SupportTimeObj"));
  driver->Step(2);
  EXPECT_TRUE(Shows("SupportTimeObj"));
  // The battle must last 19 seconds more and end within the one after, which pins the length of
  // the support countdown.
  EXPECT_FALSE(driver->UntilScene(kBalanceScene, 19));
  ASSERT_TRUE(driver->UntilScene(kBalanceScene, 1));
  driver->Frame();
  // The straggler is not added to the player's count, yet the stage is won and the campaign moves
  // on.
  EXPECT_EQ(Hub().shotDieCount, 19);
  EXPECT_EQ(Save().wave, 2);
}

TEST_F(BattleTest, AnIdlePlayersFortFallsAndAVideoRevivesItOnce) {
  Begin({Wave(8, DBEnemy::luren1)});
  ASSERT_TRUE(UntilRevivePage(200));
  Tap(Hud("btn_WatchAds"));
  WatchVideo();
  ASSERT_TRUE(Until([&] { return !player->Death; }, 1));
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_GT(Hub().FinalHp, 0);

  // The video was used on the first fall, so the second must not offer it again.
  BreakTheFort();
  EXPECT_FALSE(Shows("btn_WatchAds"));
}

TEST_F(BattleTest, AGoldReviveNeedsMoreThanItsPriceWhichDoubles) {
  // The first revive costs 20 and leaves 40. The second costs 40, and having exactly the price is
  // not enough, so the page stays open and the 40 remain.
  Save().ReviveGoldCoins = 60;
  Begin();
  BreakTheFort();
  EXPECT_EQ(Reads("CoinsText"), "X 20");
  Tap(Hud("btn_Coins"));
  EXPECT_EQ(player->GetHpRatio(), 1);

  BreakTheFort();
  EXPECT_EQ(Reads("CoinsText"), "X 40");
  Tap(Hud("btn_Coins"));
  EXPECT_TRUE(Shows("RevivePage"));
  EXPECT_EQ(Save().ReviveGoldCoins, 40);
}

TEST_F(BattleTest, GivingUpEasesALateCampaignAndCarriesNothingOver) {
  Save().wave = 31;
  const float difficulty = Save().WaveDiffNormal;
  const int money = Save().PlayerMoney;
  Begin();
  // Stands for a bonus gathered in battle. Giving up must clear it without paying it into the
  // save.
  Hub().DoubleMoney = 50;
  BreakTheFort();
  Tap(Hud("btn_UpSkill"));
  EXPECT_EQ(Hub().Taggle, TaggleEnum::Skill);
  // Which page the lobby then opens is the lobby's business.
  Hub().Taggle = TaggleEnum::MainContent;
  ASSERT_TRUE(driver->UntilScene(kMainScene, 1.2f));
  EXPECT_LT(Save().WaveDiffNormal, difficulty);
  EXPECT_EQ(Hub().DoubleMoney, 0);
  EXPECT_EQ(Save().PlayerMoney, money);
}

TEST_F(BattleTest, AHeroBattleIsPlayedThrough) {
  EnterLobby();
  drive::Bot::Attach(*driver);
  driver->StartBattle(1, true);
  ASSERT_TRUE(driver->UntilScene(kBalanceScene, 200));
  driver->Frame();
  // The hero campaign keeps its own progress, so the ordinary wave must stay at 1.
  EXPECT_EQ(Save().wave_Hero, 2);
  EXPECT_EQ(Save().wave, 1);
}

TEST_F(BattleTest, ARecordThatNoPlayGivesStillGivesABattleToFight) {
  // A pool for four skills stalled the picker at a slot that the HUD does not have, and a difficulty below 0
  // let every enemy fall by itself.
  Save().SkillLevelList.assign(kSkillCount, 1);
  Save().SkillPool = {7, 9, 1, 2, 3};
  Save().WaveDiffNormal = -1;
  // The odd record has to go through saving and loading, since that is the state a player would
  // start from.
  Restart();
  SkipEntryDialogs();
  EnterLobby();
  drive::Bot::Attach(*driver);
  driver->StartBattle(1);
  ASSERT_TRUE(driver->Until([] { return Hub().HaveSelectSkill; }, 10))
      << driver->Read("UISelectPanel.text_Progress");
  // With the bot gone nobody shoots, so an enemy that dies from here on has fallen by itself.
  drive::Bot::Detach(*driver);

  // _readWave is checked first because it may still be null while the battle scene is on its way.
  const auto living = [] { return ReadWave::_readWave ? Director().Living().size() : 0; };
  ASSERT_TRUE(driver->Until([&] { return living() > 0; }, 20));
  ASSERT_FALSE(driver->UntilScene(kBalanceScene, 10));
  EXPECT_GT(living(), 0);
  EXPECT_EQ(CharacterControllerr::Instance()->shotDieCout, 0);
  EXPECT_THAT(Save().SkillPool, testing::SizeIs(3));
}

TEST_F(BattleTest, SummonsPutTheVictoryOff) {
  Begin({{DBEnemy::luren1}});
  // Announces one enemy more than was built. Killing the only one present then makes 1 of 2, so
  // the HUD reads 50% and victory must wait.
  hud->ResetData(1);
  ASSERT_TRUE(Until([&] { return !built[0]->m_Stop; }));
  Shoot(built[0], kLethal);
  EXPECT_FALSE(driver->UntilScene(kBalanceScene, 5));
  EXPECT_EQ(Reads("text_Percentage"), "50%");
}

// Controls

TEST_F(BattleTest, OneFreeFingerLooksWhateverKeysAreHeld) {
  Begin();
  // Turns the player back to zero before the drag, so the signed angle returned belongs to that
  // drag alone and a drag to the left gives a negative one.
  const auto turnOf = [&](float pixels) {
    player->Owner().SetLocalEuler({});
    driver->Drag({400, 300}, {400 + pixels, 300}, 0.5f);
    return engine::AngleBetween(0, player->Owner().LocalEuler().y);
  };
  const float turn = turnOf(200);
  EXPECT_GT(turn, 10);
  EXPECT_NEAR(turnOf(-200), -turn, 0.1f);

  for (const char* key : {"Space", "R", "Z"}) Input::KeyChanged(key, true);
  EXPECT_NEAR(turnOf(200), turn, 3);
  Input::ReleaseAll();
  driver->Step(0.5f);

  // This finger stays down during the drag, and with two fingers on the view it must not turn at
  // all.
  Input::FingerDown(1, {600, 300});
  EXPECT_EQ(turnOf(200), 0) << "two fingers on the view";
  Input::FingerUp(1, {600, 300});

  // Four long strokes the same way end near 62 degrees, because the turn to the side is limited.
  for (int stroke = 0; stroke < 4; ++stroke) driver->Drag({300, 300}, {800, 300}, 0.5f);
  EXPECT_NEAR(player->Owner().LocalEuler().y, 62, 2);
}

TEST_F(BattleTest, TheTriggerSuitsTheGunThatThePickerChose) {
  Begin();
  player->Owner().SetLocalEuler({-30, 0, 0});
  EXPECT_EQ(Reads("text_NowBullet") + Reads("text_Total"), "30/30");
  Key("Space", 1);
  const int left = player->nowbullet;
  // More than eight rounds gone in one second of holding: this gun keeps firing while the trigger
  // is down.
  EXPECT_LT(left, 22);
  driver->Step(0.5f);
  EXPECT_EQ(Reads("text_NowBullet"), std::to_string(left));

  Key("Q", 0.3f);
  // Picking the gun already in hand leaves the picker open; picking the other one closes it.
  Tap("UISelectWeaponPanel.Content/2/ItemNg");
  EXPECT_EQ(Top(), "UISelectWeaponPanel") << "the gun in hand";
  Tap("UISelectWeaponPanel.Content/1/ItemNg");
  EXPECT_EQ(Top(), "UIGamemPanel");
  driver->Step(1.5f);
  Key("Space", 1);
  // The same second of holding costs the second gun a single round.
  EXPECT_EQ(player->nowbullet, player->totalBullet - 1);

  Key("Q", 0.3f);
  // The first gun keeps its partly used magazine while it is put away.
  EXPECT_EQ(driver->Read("UISelectWeaponPanel.Content/2/BulletNum"), std::to_string(left) + "/30");
  Key("Escape");
  driver->Step(0.2f);
  EXPECT_EQ(Top(), "UIGamemPanel");
  // Escape closes the picker and must not open the settings as well.
  EXPECT_FALSE(Hub().isSetting);
}

// Skills

TEST_F(BattleTest, ASkillCoolsDownButARefusedThrowDoesNot) {
  Save().playerProp.SkillCd = 0.8f;
  Begin();
  const SkillData& repair = *SkillDataManager::GetSkillInfo(SkillType::Blood);
  player->FortBeHit(player->MaxFortHp * 0.9f);
  Key("1");
  // Pressed again at once, the skill must be refused: the fort gains Hurt a single time on top of
  // the 0.1 left.
  Key("1");
  EXPECT_NEAR(player->GetHpRatio(), 0.1f + repair.Hurt, 1e-4f);
  // SkillCd 0.8 takes 80 percent off, leaving CD * 0.2. The slot is looked at shortly before that
  // time and again after it.
  driver->Step(repair.CD * 0.2f - 0.4f);
  EXPECT_FALSE(hud->canUse[0]);
  driver->Step(0.4f);
  EXPECT_TRUE(hud->canUse[0]);

  Input::KeyChanged("Space", true);
  driver->Step(0.2f);
  // While the fire key is held the throw is refused, and a refusal must not start the cooldown.
  // After the release the same key uses the slot up.
  Key("2");
  EXPECT_TRUE(hud->canUse[1]);
  Input::ReleaseAll();
  driver->Step(0.6f);
  Key("2");
  EXPECT_FALSE(hud->canUse[1]);
}

TEST_F(BattleTest, TheThirdSlotIsBoughtAndFilledWithASpareSkill) {
  // One short of the price of 499. Unlike the gold revive, having exactly the price is enough
  // here.
  Save().ReviveGoldCoins = 498;
  Begin();
  Key("3");
  Tap(Hud("btn_BuySkill"));
  EXPECT_EQ(engine::Time::Scale(), 0);
  // The purchase page stops time, so leaving it without buying has to start time again.
  Key("Escape");
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_FALSE(Save().HaveBuySkill3);

  ++Save().ReviveGoldCoins;
  Key("3");
  Tap(Hud("btn_BuySkill"));
  EXPECT_EQ(Save().ReviveGoldCoins, 0);
  EXPECT_THAT(Save().SkillPool, testing::ElementsAre(2, 7, 5));
  Key("3");
  EXPECT_EQ(Reads("text_NowBullet"), "∞");
  EXPECT_TRUE(Shows("Image_SkillShow[0]"));
  EXPECT_TRUE(Until([&] { return !Shows("Image_SkillShow[0]"); }, 10));
}

TEST_F(BattleTest, TheHelpSkillHealsAsTheBestRepairDoes) {
  Save().ReviveGoldCoins = 15;
  Begin();
  // Repeats the broadcast on each try, since the offer may be for another skill, until the icon
  // shows the repair.
  const auto offersHeal = [&] {
    EventCenter::Broadcast(EventTypeEnum::OpenHpSKill);
    return driver->Find(Hud("SkilIcon"))->Get<engine::Image>()->sprite ==
           engine::Resources::Load<engine::Sprite>("Prefabs/Skill/Blood");
  };
  ASSERT_TRUE(Until(offersHeal, 1));
  driver->Step(0.4f);
  player->FortBeHit(player->MaxFortHp * 0.9f);
  Tap(Hud("Image_HpSkill"));
  // The paid help uses FinalHurt, not the Hurt that the ordinary repair skill adds, and costs 10
  // of the 15 coins.
  EXPECT_NEAR(player->GetHpRatio(), 0.1f + SkillDataManager::GetSkillInfo(SkillType::Blood)->FinalHurt,
              1e-4f);
  EXPECT_EQ(Save().ReviveGoldCoins, 5);
}

TEST_F(BattleTest, AGunOnTrialIsNotKept) {
  Save().wave = 3;
  Begin();
  const int own = Save().mainWeaponID;
  // Asks for the offer again on each try until it appears; the comma makes such a try count as
  // false.
  ASSERT_TRUE(Until([&] { return hud->GetTryWeapon->IsActive() || (hud->InitTryWeapon(), false); }, 1));
  driver->Step(5.6f);
  Tap(Hud("GetTryWeapon/TryButton"));
  driver->Step(0.5f);
  // The player carries the trial gun while the save neither owns it nor names it as the main
  // weapon.
  EXPECT_FALSE(Save().HasGun(player->MainWeaponId));
  EXPECT_EQ(Save().mainWeaponID, own);
  EXPECT_FALSE(hud->GetTryWeapon->IsActive());
}

TEST_F(BattleTest, HeroPickUpsFillTheStockThatSkillsSpend) {
  Save().HeroSkills[0] = {.ID = 1, .Num = 0};
  Save().HeroNowEquipGunID = 2;
  // Gun 2 sits at index 1. Of its 40 rounds the HUD counts 10, leaving out 30, and the pick-up
  // adds 120 to both figures: 130 shown, 160 saved.
  Save().HeroGuns[1].Bullet = 40;
  Begin({{DBEnemy::luren1}}, true);
  EXPECT_FALSE(Shows("btn_HeroSkill[0]"));
  EXPECT_EQ(Reads("text_HeroTotalBullet"), "10");
  EventCenter::Broadcast(EventTypeEnum::HeroGetInfoMove, 2, true);
  EXPECT_EQ(Reads("text_HeroTotalBullet"), "130");
  EXPECT_EQ(Save().HeroGuns[1].Bullet, 160);

  // Two boxes give two uses. The first is spent at once, the press after Length + 1 seconds is
  // still refused, and one second later the last use goes and the button with it.
  for (int box = 0; box < 2; ++box) EventCenter::Broadcast(EventTypeEnum::HeroGetInfoMove, 1, false);
  driver->Frame();
  Key("1");
  EXPECT_TRUE(player->IAmInvincible);
  driver->Step(SkillDataManager::GetSkillInfo(1)->Length + 1);
  Key("1");
  EXPECT_EQ(Save().HeroSkills[0].Num, 1) << "still locked";
  driver->Step(1);
  Key("1");
  EXPECT_FALSE(Shows("btn_HeroSkill[0]"));
}

}  // namespace
