/*
 * Plays battles through a scripted driver and checks how the barricade and the on-screen feedback
 * respond. The tests broadcast game events or call a manager directly, step simulated time, and
 * then read the player, the hub or the scene. Save data that shapes a battle is written before it
 * is entered, hub flags after it. Many step lengths sit just before or just after the moment under
 * test, so changing a timer or an animation can fail a test whose logic is untouched.
 */
#include "engine/ui/Text.h"
#include "game/battle_ui/CreateParticleManager.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/battle_ui/ShowDamage.h"
#include "support/CombatTest.h"

namespace {

using namespace game;
using engine::Scenes;
using engine::Vec3;
using testing::SizeIs;

// Both helpers need a running battle, since they reach through the player and the scene's
// barricade piece without a null check.
class FortTest : public CombatTest {
 protected:
  /// Whether that tilted the barricade.
  bool StrikeDownTo(float share) {
    const float before = Tilt();
    // The damage is worked out from the present health, so a share is absolute: at 85 of 100, a
    // share of 0.82 sends 3. A negative share overshoots zero.
    EventCenter::Broadcast(EventTypeEnum::FortBeHit, player->playerdata.FortHp - share * player->MaxFortHp);
    driver->Step(0.3f);
    // Tilting lowers the angle, and the margin of 1 keeps tiny movements from counting.
    return Tilt() < before - 1;
  }

  static float Tilt() { return engine::AngleBetween(0, Scenes::FindNamed("Piece4")->LocalEuler().x); }
};

TEST_F(FortTest, BothAttributesStrengthenItAndHealingStopsAtFull) {
  Save().playerProp.Defence = 0.2f;
  Save().playerProp.Hp = 0.3f;
  EnterBattle();
  // The two attributes are added before they multiply: 1 + 0.2 + 0.3 = 1.5, where applying them in
  // turn would give 1.56.
  EXPECT_FLOAT_EQ(player->MaxFortHp, ZombiesDataMananger::GetWaveData(1)->LevelHp * 1.5f);
  StrikeDownTo(0.5f);
  // A quarter on top of a half gives 0.75. The full bar healed next would make 1.75 and must be
  // cut to 1.
  EventCenter::Broadcast(EventTypeEnum::PlayerAddHp, player->MaxFortHp / 4);
  EXPECT_FLOAT_EQ(player->GetHpRatio(), 0.75f);
  EventCenter::Broadcast(EventTypeEnum::PlayerAddHp, player->MaxFortHp);
  EXPECT_EQ(player->GetHpRatio(), 1);
}

TEST_F(FortTest, ItTiltsByTenthsFallsAndIsRevived) {
  EnterBattle();
  const float upright = Tilt();
  // A strike tilts the piece when it carries health past a tenth: 0.95 to 0.85 passes 0.9, while
  // 0.85 to 0.82 passes none.
  const std::pair<float, bool> steps[] = {{0.95f, false}, {0.85f, true}, {0.82f, false},
                                          {0.78f, true},  {0.35f, true}, {0.32f, false}};
  for (const auto& [share, tilts] : steps) EXPECT_EQ(StrikeDownTo(share), tilts) << share;

  // The kill comes before the fatal blow, and its count, headshot and money must still stand in
  // the hub after the defeat.
  EventCenter::Broadcast(EventTypeEnum::ShotAwared, 1, true, 7);
  StrikeDownTo(-0.1f);
  driver->Step(1.2f);
  const auto grey = player->FpsCamera->Owner().Get<engine::GreyscaleEffect>();
  EXPECT_EQ(grey->Amount, 1);
  EXPECT_NEAR(Hub().FinalHp, -0.1f, 1e-5f);
  EXPECT_EQ(std::tie(Hub().shotDieCount, Hub().headCount, Hub().ZombieMoney), std::tuple(1, 1, 7));
  // A shot after the defeat must spend no bullet; the same call after the revival spends one.
  FireOnce();
  EXPECT_EQ(player->nowbullet, player->totalBullet);

  player->Revive();
  driver->Step(0.5f);
  EXPECT_EQ(player->GetHpRatio(), 1);
  EXPECT_EQ(grey->Amount, 0);
  EXPECT_NEAR(Tilt(), upright, 0.01f);
  FireOnce();
  EXPECT_EQ(player->nowbullet, player->totalBullet - 1);
}

TEST_F(FortTest, LeftInPeaceItIsSentMoreEnemies) {
  EnterBattle();
  Hub().HaveSelectSkill = true;
  Hub().isSetting = true;
  // Even a hit of zero damage sets the countdown to 15, and it stands still while the settings
  // flag is up.
  EventCenter::Broadcast(EventTypeEnum::FortBeHit, 0.f);
  driver->Step(1);
  EXPECT_EQ(player->reduceBeHitTime, 15);
  Hub().isSetting = false;
  driver->Step(39.8f);
  EXPECT_LE(player->reduceBeHitTime, 0);
  EXPECT_THAT(Director().Visible(), SizeIs(0));
  driver->Step(0.5f);
  EXPECT_THAT(Director().Visible(), testing::Not(SizeIs(0)));
}

class FeedbackTest : public CombatTest {};

TEST_F(FeedbackTest, NumbersFollowTheirWoundAndAreUsedAgain) {
  EnterBattle();
  const Vec3 wound = Ahead(200) + engine::kUp * 40.f;
  const auto copies = [] { return DamaHpManager::_instance->Owner().GetAllBelow<ShowDamage>().size(); };
  EventCenter::Broadcast(EventTypeEnum::ShowZombiesHitDamage, 12.1f, false, wound);
  EventCenter::Broadcast(EventTypeEnum::CureHpShow, -7.5f, wound);
  // Turning the player moves the wound on the screen, so a number that kept its first place would
  // fail the position check.
  player->Owner().SetLocalEuler({5, 12, 0});
  driver->Step(0.2f);
  const engine::Object& number = Scenes::FindFirst<ShowDamage>()->Owner();
  // Damage is rounded up for display: 12.1 reads 13.
  EXPECT_EQ(number.GetBelow<engine::Text>()->text, "13");
  EXPECT_NEAR(number.Position().x, player->FpsCamera->WorldToScreen(wound).x, 0.5f);
  EXPECT_EQ(Scenes::FindNamed("Heal")->Get<engine::Text>()->text, " + 7.5");

  const size_t made = copies();
  // Closing hides the numbers but keeps their objects, so the next hit must take one of them and
  // leave the count as it was.
  DamaHpManager::_instance->CloseAllShow();
  EXPECT_FALSE(Scenes::FindFirst<ShowDamage>());
  driver->Step(3);
  EventCenter::Broadcast(EventTypeEnum::ShowZombiesHitDamage, 60.f, false, wound);
  EXPECT_EQ(copies(), made);
}

TEST_F(FeedbackTest, TheBarsShowTheEnemyUnderTheCrosshair) {
  EnterBattle();
  const auto dummy = Stand(Ahead(200), Tag::middle, 100);
  dummy->m_Hp = 25;
  AimAt(dummy);
  driver->Frame();
  EXPECT_TRUE(driver->IsVisible("DamaHpManager.SliderHp"));
  EXPECT_FALSE(driver->IsVisible("DamaHpManager.SpecialSliderHp"));
  EXPECT_EQ(driver->Find("DamaHpManager.SliderHp")->Get<engine::Slider>()->Value(), 0.25f);
  AimAt(Ahead(170, 70));
  driver->Frame();
  EXPECT_FALSE(driver->IsVisible("DamaHpManager.SliderHp"));
}

TEST_F(FeedbackTest, OnlyTheLastOfSeveralWavesIsAnnouncedAcrossTheScreen) {
  Prepare({{DBEnemy::cuipi1}, {DBEnemy::cuipi1}});
  engine::Object& hint = *driver->Find("DamaHpManager.LastHint");
  const auto shown = [&hint] { return hint.Get<engine::CanvasGroup>()->alpha; };
  Director().OutReleaseEnemy();
  driver->Step(0.5f);
  EXPECT_EQ(shown(), 0) << "the first wave";

  Director().OutReleaseEnemy();
  driver->Step(0.35f);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(hint.LocalPosition().x, 0);
  driver->Step(2.4f);
  EXPECT_EQ(shown(), 0);
  // Measured from the centre, half the parent's width plus half the hint's own puts it just out of
  // sight: widths of 1920 and 600 would give -1260.
  const float beyondTheLeftEdge = -(engine::Rectangle::Of(DamaHpManager::_instance->Owner()).Size().x +
                                    engine::Rectangle::Of(hint).Size().x) /
                                  2;
  EXPECT_FLOAT_EQ(hint.LocalPosition().x, beyondTheLeftEdge);
}

TEST_F(FeedbackTest, TheSummonEffectServesOneBirthAndIsFreeInTheNextBattle) {
  EnterBattle();
  CreateParticleManager::Instance().FlyToTheTarget(Ahead(500));
  driver->Step(1.05f);
  EXPECT_FALSE(CreateParticleManager::Instance().NeedBorn);
  driver->Step(0.15f);
  EXPECT_TRUE(CreateParticleManager::Instance().NeedBorn && CreateParticleManager::Instance().IsOccupy);

  UIManager::Instance().LoadScene("MainScene");
  EnterBattle();
  // Fetched again after the scene change, because the flags left set by the first battle must not
  // carry over.
  CreateParticleManager& next = CreateParticleManager::Instance();
  EXPECT_FALSE(next.NeedBorn || next.IsOccupy);
  next.FlyToTheTarget(Ahead(500));
  driver->Step(3.2f);
  EXPECT_FALSE(next.IsOccupy);
}

}  // namespace
