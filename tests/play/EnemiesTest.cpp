/*
 * Plays battles with chosen enemies and checks how they queue, strike, suffer effects, die and
 * return from the pool. Prepare builds the waves without letting them out, while Release is used
 * where a test wants them under way at once; built then holds the bodies in wave order. Shots and
 * effects are applied to those bodies directly, the driver advances time, and the tally records
 * blows, kills and endings. Many checks depend on elapsed time, so changing one step shifts the
 * ones after it.
 */
#include "engine/core/Time.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/Weapon.h"
#include "game/enemies/ZombiesResourcesPool.h"
#include "support/WaveTest.h"

namespace game {
namespace {

using enum DBEnemy;
using GameEnum::AniSpeedType;

class EnemiesTest : public WaveTest {
 protected:
  /// Saves the walk.
  static void BringNear(const Enemy& enemy) {
    // The enemy must already have its attack point, since the new place is 45 units in front of
    // it.
    enemy->Owner().SetPosition(enemy->point->Position() + engine::kForward * 45.f);
  }

  /// The only wave's newest member, once it is under way.
  Enemy Summon(DBEnemy kind) {
    // The body is made ready first and sent out second. The short step lets it appear, after which
    // it stands last among the visible.
    Director().IntanceCommonObj(static_cast<int>(kind), 1, {});
    Director().ActiveCommonObj(static_cast<int>(kind), 1, Director().Owner().Child(0), true);
    driver->Step(0.2f);
    return Director().Visible().back();
  }
};

TEST_F(EnemiesTest, WavesFollowOneAnotherAndTheLastEndsTheBattle) {
  Prepare({{cuipi1, cuipi2}, {cuipi3}});
  Director().ZombiesActive();
  // The members of a wave come one after another: the first is out after 2.5 seconds, the second
  // by 7.5.
  driver->Step(2.5f);
  EXPECT_THAT(Director().Visible(), testing::ElementsAre(built[0]));
  driver->Step(5);
  EXPECT_THAT(Director().Visible(), testing::ElementsAre(built[0], built[1]));

  // One dies by a shot to the head and the other by the broadcast, so the tally ends with three
  // kills but a single head kill.
  Shoot(built[0], kLethal, Tag::Head);
  EXPECT_FALSE(built[0]->head->IsEnabled());
  EventCenter::Broadcast(EventTypeEnum::ZomAllDamage, kLethal, false);
  driver->Step(0.2f);
  EXPECT_TRUE(built[0]->IsPlaying(AnimatorType::Baotousiwang_01) ||
              built[0]->IsPlaying(AnimatorType::Baotousiwang_02));
  EXPECT_TRUE(built[1]->IsPlaying(AnimatorType::Death_Shooting_1));
  // This is 1.9 seconds after the broadcast. The next wave is not out yet, and the pause between
  // waves must not pass for the end of the battle.
  driver->Step(1.7f);
  EXPECT_FALSE(built[2]->Owner().IsActive());
  EXPECT_EQ(tally->endings, 0);

  driver->Step(1.3f);
  // Dying twice has to count as one kill, or the total below would be 4.
  built[2]->SetDie();
  built[2]->SetDie();
  EXPECT_TRUE(UntilFieldIsClear());
  EXPECT_EQ(std::tuple(tally->kills, tally->headKills, tally->endings), std::tuple(3, 1, 1));
}

TEST_F(EnemiesTest, TheHeroModeSpreadsTheLastWavesBossesAndScalesByItsOwnDifficulty) {
  Boot();
  Save().WaveDiff = 2;
  Prepare({{luren1}, {luren1}, {luren1}, {Boss_shizi, luren1, Boss_juren, LvTouDaPang}}, 1, true);
  std::vector<DBEnemy> kinds;
  kinds.reserve(built.size());
  for (const Enemy& enemy : built) kinds.push_back(enemy->heroesData.DBEnemy);
  // The last wave's bosses also join the earlier waves in growing number. The second gains
  // Boss_shizi, and the third gains Boss_shizi and Boss_juren, which makes 1 + 2 + 3 + 4 = 10
  // bodies.
  EXPECT_THAT(kinds, testing::ElementsAre(luren1, luren1, Boss_shizi, luren1, Boss_shizi, Boss_juren,
                                          Boss_shizi, luren1, Boss_juren, LvTouDaPang));
  EXPECT_EQ(built[0]->heroesData.Damage, 2 * ZombiesDataMananger::GetHerdData(luren1)->Damage);
  // The stage's own table still lists one enemy for the third wave, so the bosses were not added
  // to the shared data.
  EXPECT_EQ(Hub().Get().Find(1)->waveDatas[2].zombiesIdList.size(), 1u);
}

TEST_F(EnemiesTest, TheQueueForASlotMovesUpThroughSlowsAndFalls) {
  Prepare({{cuipi1, luren1, luren1}});
  // With a single slot, one enemy attacks while the other two have to wait, shouting.
  HeroMananger::_HeroMananger->AttackPointDic.resize(1);
  Director().OutReleaseEnemy();
  driver->Step(2.5f);
  BringNear(built[0]);
  ASSERT_TRUE(Until([&] {
    return built[1]->currentState == ZombieState::Shout && built[2]->currentState == ZombieState::Shout;
  }));

  built[1]->StopAniOrWaitMinusSpeed(AniSpeedType::MinusSpeed, 1);
  // A negative SpecialProbability makes the lethal shot bring this one down without killing it. It
  // goes on with a full second bar, as the check two lines below shows.
  built[2]->heroesData.SpecialProbability = -1;
  Shoot(built[2], kLethal);
  driver->Step(2);
  EXPECT_EQ(built[2]->GetResurgenceHpMaxHp(), 1);
  // In each round the only holder of the slot strikes and is shot, and the next in line must take
  // over. The slowed and the fallen one have to get their turn like the first.
  for (int left = 3; left > 0; --left) {
    ASSERT_TRUE(UntilBlow());
    const auto attacker = std::ranges::find_if(built, [](const Enemy& enemy) { return enemy->IsLock; });
    // Asserting the count before the iterator is used guarantees that the search found somebody.
    ASSERT_EQ(std::ranges::count_if(built, [](const Enemy& enemy) { return enemy->IsLock; }), 1);
    Shoot(*attacker, kLethal);
    driver->Step(0.2f);
  }
  EXPECT_EQ(tally->kills, 3);
}

TEST_F(EnemiesTest, AWaiterThatMissedTheLastHandOverStillGetsASlot) {
  Prepare({{luren1, luren1}});
  HeroMananger::_HeroMananger->AttackPointDic.resize(1);
  Director().OutReleaseEnemy();
  driver->Step(1.5f);
  BringNear(built[0]);
  ASSERT_TRUE(Until([&] { return built[1]->currentState == ZombieState::Shout; }));
  built[1]->heroesData.SpecialProbability = -1;
  // Both are shot in the same frame, so the slot falls free just as the waiter goes down. It must
  // still get the slot later, with no second hand-over to rely on.
  for (const Enemy& enemy : built) Shoot(enemy, kLethal);
  EXPECT_TRUE(UntilAttacking(built[1]));
}

TEST_F(EnemiesTest, OneBornWhereNoWayLeadsToTheFortStillComes) {
  Prepare({{cuipi1}});
  const auto ground = engine::Scenes::FindFirst<engine::NavSurface>();
  const engine::Vec3 slot = HeroMananger::_HeroMananger->AttackPointDic[0].Transform->Position();
  // Cut off means that there is ground within 10 units but no path from there to the slot.
  const auto isCutOff = [&](engine::Vec3 spot) {
    return ground->Nearest(spot, 10) && !ground->Connects(spot, slot);
  };
  engine::Vec3 spot{};
  // Tries a grid of 100 by 100 spots, 7 units apart; i = 205 gives x = -35 and z = 14. The loop
  // may also run out, so the result is asserted afterwards.
  for (int i = 0; i < 10000 && !isCutOff(spot); ++i) spot = {i % 100 * -7, 0, i / 100 * 7};
  ASSERT_TRUE(isCutOff(spot));
  built[0]->BornAtpoint->SetPosition(spot);
  Director().OutReleaseEnemy();
  EXPECT_TRUE(UntilBlow());
}

TEST_F(EnemiesTest, AtTheHeraldedHatchEachEnemyAwaitsAFallingStarOfItsOwn) {
  Release({cuipi1});
  const engine::Ref<engine::Object> herald = Director().Owner().Find("Du");
  Director().IntanceCommonObj(static_cast<int>(cuipi1), 2, {});
  Director().ActiveCommonObj(static_cast<int>(cuipi1), 2, herald, true);
  const auto shown = [] { return Director().Visible().size(); };
  // Counted from the call above, the second enemy shows between 1 and 1.2 seconds, and the third
  // between 3.1 and 4.4.
  driver->Step(1);
  EXPECT_EQ(shown(), 1u) << "the star is still falling";
  driver->Step(0.2f);
  ASSERT_EQ(shown(), 2u);
  EXPECT_LT(glm::distance(Director().Visible().back()->Owner().Position(), herald->Position()), 30);
  driver->Step(1.9f);
  EXPECT_EQ(shown(), 2u) << "the second waits until the first star has settled";
  driver->Step(1.3f);
  EXPECT_EQ(shown(), 3u);
}

TEST_F(EnemiesTest, StunsAndSlowsHoldAnAttackerOnlyWhileTheyLast) {
  Release({luren1});
  for (const DBEnemy kind : {luren1, luren_hudun_yiji, Dapang2, Dapang6}) {
    SCOPED_TRACE(engine::NameOf(kind));
    const Enemy enemy = kind == luren1 ? built[0] : Summon(kind);
    BringNear(enemy);
    ASSERT_TRUE(UntilAttacking(enemy));
    // Nor may a shot that has no flinch to go with it leave the enemy standing.
    Shoot(enemy, 1, Tag::LegL);
    // Slow, stun and slow again, so that each effect also has to work right after the other kind
    // has worn off.
    for (const AniSpeedType effect :
         {AniSpeedType::MinusSpeed, AniSpeedType::Sleep, AniSpeedType::MinusSpeed}) {
      ASSERT_TRUE(UntilBlow());
      enemy->StopAniOrWaitMinusSpeed(effect, 6);
      // Cleared once the effect has begun, so that the blow just waited for does not count against
      // it.
      tally->blows.clear();
      driver->Step(5.9f);
      EXPECT_THAT(tally->blows, testing::IsEmpty());
    }
    EXPECT_TRUE(UntilBlow());
    EXPECT_TRUE(enemy->IsLock);
    enemy->SetDie();
  }
}

TEST_F(EnemiesTest, AShieldTakesShotsUntilItBreaks) {
  Release({luren_hudun_erji});
  const Enemy enemy = built[0];
  // Later shots are sized by the full health, so it is read before the first of them.
  const float health = enemy->m_Hp;
  Shoot(enemy, 0.6f * health, Tag::ArmR);
  EXPECT_TRUE(enemy->armR->IsEnabled());
  // The shield takes this shot and still stands; the next brings its total to 3.9 times the health
  // and breaks it. The body keeps the 0.4 that the arm shot left it, so nothing spills over.
  Shoot(enemy, 2.9f * health, Tag::Weapon);
  EXPECT_TRUE(enemy->Owner().Search("500002")->IsActive());
  Shoot(enemy, health, Tag::Weapon);
  EXPECT_FALSE(enemy->Owner().Search("500002")->IsActive());
  EXPECT_NEAR(enemy->GetHpMaxHp(), 0.4f, 1e-4f);
  // While the shield stood, a far stronger shot left this arm on. Now a single point of damage
  // takes it off.
  Shoot(enemy, 1, Tag::ArmR);
  EXPECT_FALSE(enemy->armR->IsEnabled());
  BringNear(enemy);
  EXPECT_TRUE(UntilBlow());
}

TEST_F(EnemiesTest, TheResurgentRiseOnceUnlessTheirSecondBarIsShotAway) {
  Release({cuipi9, cuipi9});
  BringNear(built[0]);
  ASSERT_TRUE(UntilAttacking(built[0]));
  built[0]->StopAniOrWaitMinusSpeed(AniSpeedType::Sleep, 0.1f);
  // Both go down. The first is left to rise, while the second loses its other bar as well and is
  // the only kill counted.
  for (const Enemy& enemy : built) Shoot(enemy, kLethal);
  driver->Step(1);
  EXPECT_TRUE(built[1]->GetIsDie(kLethal));
  Shoot(built[1], kLethal);
  ASSERT_TRUE(UntilBlow());
  EXPECT_EQ(built[0]->GetHpMaxHp(), 1);
  EXPECT_EQ(tally->kills, 1);
  Shoot(built[0], kLethal);
  EXPECT_TRUE(built[0]->IsDoomed());
}

TEST_F(EnemiesTest, InvincibilityDashAndHealingAnswerAWound) {
  Prepare({{Dakuaitou3, cuipi1, Dapang3}});
  const Enemy armoured = built[0], walker = built[1], healer = built[2];
  const_cast<WaveDataStage&>(Director().GetSetWaveDataStage()).RunRatio = 10;
  // All set out at a walk, so the speed measured for the walker below comes from a dash that its
  // wound set off.
  for (const Enemy& enemy : built) enemy->MovezombieState = ZombieState::Walk;
  Director().OutReleaseEnemy();
  driver->Step(2.5f);
  for (const Enemy& enemy : built) Shoot(enemy, enemy->m_Hp / 2);
  driver->Step(0.1f);
  // Only 0.1 seconds after the first wound the armour ignores even a lethal shot. Once the cooling
  // time and a second more have passed, the same shot kills.
  Shoot(armoured, kLethal);
  EXPECT_FLOAT_EQ(armoured->GetHpMaxHp(), 0.5f);
  driver->Step(armoured->heroesData.CollingTime + 1);
  Shoot(armoured, kLethal);
  EXPECT_TRUE(armoured->IsDoomed());
  EXPECT_GT(walker->m_NavMeshAgent->speed, 1.5f * walker->heroesData.Speed);
  EXPECT_TRUE(Until([&] { return healer->GetHpMaxHp() == 1; }, 12));
}

TEST_F(EnemiesTest, TheFlameBurnsInSmallStepsAndDiesWithItsOwner) {
  Release({Dapang6});
  BringNear(built[0]);
  // Blows under 3 are steps of the burn, which deal 2 each; larger ones are left out by this
  // limit.
  ASSERT_TRUE(Until([&] { return !tally->blows.empty() && tally->blows.back() < 3; }));
  EXPECT_FLOAT_EQ(tally->blows.back(), 2);
  const float firstStep = tally->blowTimes.back();
  tally->blows.clear();
  ASSERT_TRUE(Until([&] { return !tally->blows.empty() && tally->blows.back() < 3; }, 1));
  // Ten physics steps of 0.02 add up to just under 0.2, so each step of the burn takes eleven frames.
  EXPECT_NEAR(tally->blowTimes.back() - firstStep, 11.f / 60, 0.002f);
  built[0]->SetDie();
  tally->blows.clear();
  driver->Step(2);
  EXPECT_THAT(tally->blows, testing::IsEmpty());
  EXPECT_FALSE(built[0]->ParticleSystem_Resurgence->IsPlaying());
}

TEST_F(EnemiesTest, SplitsAreCountedUnderAnyPanelAndLandOutsideTheFort) {
  Release({Boss_Ganshiren});
  BringNear(built[0]);
  ASSERT_TRUE(UntilAttacking(built[0]));
  // Another panel now lies on top while the enemies split, and the new ones must be counted all
  // the same.
  UIManager::Instance().SetDefaultPopPanel(UIPanelType::UITipsPanel,
                                           *engine::Object::Create("Cover")->Add<UIBase>());
  // Each body leaves two others when it dies: 1 + 2 = 3, then 3 + 4 = 7. The last four are still
  // alive, hence three kills and no ending.
  for (const int total : {3, 7}) {
    for (const Enemy& enemy : Director().Visible()) Shoot(enemy, kLethal);
    ASSERT_TRUE(Until([&] { return tally->total == total; }));
    driver->Step(2.2f);
    for (const Enemy& enemy : Director().Visible()) EXPECT_GT(glm::length(enemy->Owner().Position()), 140);
    EXPECT_TRUE(UntilBlow());
  }
  EXPECT_EQ(std::pair(tally->kills, tally->endings), std::pair(3, 0));
}

TEST_F(EnemiesTest, AStunnedFlyerKeepsToOneFlightAndItsLastShotIsHarmless) {
  Release({bianfu});
  built[0]->StopAniOrWaitMinusSpeed(AniSpeedType::Sleep, 1);
  ASSERT_TRUE(UntilBlow());
  const float firstLap = engine::Time::Now();
  ASSERT_TRUE(UntilBlow());
  // A stun that started a second flight beside the first would bring the blows closer together
  // than one lap of 9 seconds.
  EXPECT_NEAR(engine::Time::Now() - firstLap, 9, 0.2f);

  // Stops about 0.2 seconds before the next blow is due, so the shot meets the flyer in the middle
  // of its attack.
  driver->Step(8.8f);
  Shoot(built[0], kLethal);
  driver->Step(0.1f);
  const engine::Vec3 fallen = built[0]->Owner().Position();
  driver->Step(0.1f);
  EXPECT_EQ(built[0]->Owner().Position(), fallen);
  EXPECT_TRUE(UntilFieldIsClear());
  // The one blow left is that of the second wait, so the dying flyer dealt none.
  EXPECT_EQ(tally->blows.size(), 1u);
}

TEST_F(EnemiesTest, AThirdSnakeWaitsForAHole) {
  Release({yanjingshe, yanjingshe, yanjingshe});
  driver->Step(3);
  EXPECT_NE(built[0]->Owner().Position(), built[1]->Owner().Position());
  // Only the two snakes that are out die of the broadcast. The third, still waiting, is unhurt and
  // takes a hole that they leave.
  EventCenter::Broadcast(EventTypeEnum::ZomAllDamage, kLethal, false);
  EXPECT_TRUE(UntilAttacking(built[2]));
  EXPECT_EQ(tally->kills, 2);
}

TEST_F(EnemiesTest, AReusedBodyKeepsNothingOfItsLastLife) {
  Release({luren_hudun_yiji, Dakuaitou2, Dapang5, bianfu, yanjingshe, Zibaozhizhu});
  driver->Step(3);
  for (const Enemy& enemy : built) {
    // The stun outlasts the first life by far. If it passed to the next one, the body would not
    // strike in time.
    enemy->StopAniOrWaitMinusSpeed(AniSpeedType::Sleep, 100);
    Shoot(enemy, kLethal, Tag::Weapon);
    enemy->heroesData.CommonID = 0;
    enemy->SetDie();
  }
  ASSERT_TRUE(UntilFieldIsClear());

  for (const Enemy& body : built) {
    SCOPED_TRACE(body->Owner().Name());
    // The pool must hand back the same body, or the checks that follow would say nothing about
    // reuse.
    ASSERT_EQ(Summon(body->heroesData.DBEnemy), body);
    EXPECT_TRUE(!body->weapon || body->weapon->IsWhole());
    // Only those that walk along a path are moved; the others reach their targets in their own
    // way.
    if (body->m_NavMeshAgent->HasPath()) BringNear(body);
    EXPECT_TRUE(UntilBlow());
    EXPECT_LT(glm::length(body->Owner().Position()), 500);
    body->heroesData.CommonID = 0;
    body->SetDie();
    ASSERT_TRUE(UntilFieldIsClear());
  }
  // Six bodies with two lives each.
  EXPECT_EQ(tally->kills, 12);

  UIManager::Instance().LoadScene(kMainScene);
  driver->Frame();
  EXPECT_EQ(ZombiesResourcesPool::Get().Owner().ChildCount(), 0);
}

TEST_F(EnemiesTest, ASnakeTakenAgainEmergesLikeANewOne) {
  Release({yanjingshe});
  const Enemy snake = built[0];
  std::vector<float> emergences;
  for (int life = 0; life < 2; ++life) {
    if (life > 0) ASSERT_EQ(Summon(yanjingshe), snake);
    ASSERT_TRUE(Until([&] { return snake->m_ZombieState == ZombieState::Born; }));
    const float start = engine::Time::Now();
    ASSERT_TRUE(Until([&] { return snake->m_ZombieState != ZombieState::Born; }));
    emergences.push_back(engine::Time::Now() - start);
    snake->SetDie();
    ASSERT_TRUE(UntilFieldIsClear());
  }
  // Rules out that both lives skip the emergence, which would make the two times equal as well.
  EXPECT_GT(emergences[0], 1);
  EXPECT_NEAR(emergences[1], emergences[0], 0.1f);
}

TEST_F(EnemiesTest, ABlowHasTheStrengthOfTheLifeThatStrikesIt) {
  Boot();
  Save().WaveDiffNormal = 1;
  Release({Dakuaitou});
  const Enemy body = built[0];
  const float strength = ZombiesDataMananger::GetHerdData(Dakuaitou)->Damage;
  for (const float difficulty : {1.f, 3.f}) {
    // The body's next life, at another difficulty.
    Save().WaveDiffNormal = difficulty;
    if (difficulty != 1) ASSERT_EQ(Summon(Dakuaitou), body);
    BringNear(body);
    ASSERT_TRUE(UntilBlow());
    EXPECT_FLOAT_EQ(tally->blows[0], strength * difficulty);
    body->SetDie();
    ASSERT_TRUE(UntilFieldIsClear());
  }
}

}  // namespace
}  // namespace game
