/*
 * Uses skills in a battle and compares the outcome with the rows of the skill table. Effects are
 * read from dummies, which record wounds and hindrances, from the player's flags, or from
 * broadcast events that the fixture collects in its lists. The fixture gives all skills the same
 * level before the battle starts, so expected lengths and damages can be looked up at kLevel. Most
 * checks come in pairs, just before and just after the moment at which something should happen.
 */
#include "engine/core/Time.h"
#include "support/CombatTest.h"

namespace {

using namespace game;
using GameEnum::AniSpeedType;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;
using testing::SizeIs;

class SkillsTest : public CombatTest {
 protected:
  static constexpr int kLevel = 4;

  SkillsTest() { Save().SkillLevelList.assign(kSkillCount, kLevel); }

  static const SkillData& RowOf(SkillType skill) { return *SkillDataManager::GetSkillInfo(skill); }

  // Returns 2 s after the throw, by which time the bomb has landed and taken effect, so callers
  // can look at the target at once.
  void Throw(SkillType skill, const engine::Ref<Dummy>& target) {
    AimAt(target);
    player->Grenade(static_cast<int>(skill));
    driver->Step(2);
  }

 public:
  // The two handlers are public because the tests are derived classes: C++ does not let them form
  // &SkillsTest::NoteStrike from a protected member of the base.
  void NoteStrike(float damage, bool /*doubleMoney*/) { strikes.push_back(damage); }
  void NotePickUp(int id, bool weapon) { pickUps.emplace(weapon, id); }

  std::vector<float> strikes;
  // A set, so repeated drops count once and the order is fixed: skills (false) come before weapons
  // (true), then by id.
  std::set<std::pair<bool, int>> pickUps;
  Subscriptions events;
};

TEST_F(SkillsTest, TimedSkillsLastAsLongAsTheirLevelSays) {
  using Player = CharacterControllerr;
  const std::tuple<SkillType, void (Player::*)(int), bool Player::*> cases[] = {
      {SkillType::Invincible, &Player::Invincible, &Player::IAmInvincible},
      {SkillType::BulletInfinite, &Player::BulletInfinite, &Player::IAmBulletInfinite},
      {SkillType::DoubleFire, &Player::FireDouble, &Player::IAmFireDouble},
      {SkillType::DoubleMoney, &Player::MoneyDouble, &Player::IAmMoneyDouble}};
  EnterBattle();
  for (const auto& [skill, use, flag] : cases) {
    SCOPED_TRACE(engine::NameOf(skill));
    // The skill goes into slot 1 of the pool, and the call below names that slot, not the skill.
    Save().SkillPool[1] = static_cast<int>(skill);
    (*player.*use)(1);
    // Stops 0.3 s before the end, so that the flag is seen both still set and then cleared.
    driver->Step(RowOf(skill).LengthAt(kLevel) - 0.3f);

    const float health = player->GetHpRatio();
    const int rounds = player->nowbullet, money = Hub().DoubleMoney;
    // Each skill gets the same hit, award and shot, which also shows that it does not have the
    // effect of the others. The award of 7 adds 14 under DoubleMoney and nothing otherwise.
    EventCenter::Broadcast(EventTypeEnum::FortBeHit, 1.f);
    EventCenter::Broadcast(EventTypeEnum::ShotAwared, 1, false, 7);
    FireOnce();
    EXPECT_EQ(player->GetHpRatio() == health, skill == SkillType::Invincible);
    EXPECT_EQ(player->nowbullet == rounds, skill == SkillType::BulletInfinite);
    EXPECT_EQ(Hub().DoubleMoney - money, skill == SkillType::DoubleMoney ? 14 : 0);
    EXPECT_TRUE(*player.*flag);
    driver->Step(0.3f);
    EXPECT_FALSE(*player.*flag);
  }
}

TEST_F(SkillsTest, TheAirStrikeLandsAfterItsFlightAtItsLevelOrAtFullStrength) {
  EnterBattle();
  events.Listen(EventTypeEnum::ZomAllDamage, {this, &SkillsTest::NoteStrike});
  Save().SkillPool[0] = static_cast<int>(SkillType::AirSupport);
  player->AirRaids(0, false);
  // With true as the second argument the strike is expected to do the row's FinalHurt instead of
  // the damage at the saved level.
  player->AirRaids(8, true);
  driver->Step(2.4f);
  EXPECT_THAT(strikes, SizeIs(0));
  driver->Step(0.2f);
  const SkillData& row = RowOf(SkillType::AirSupport);
  EXPECT_THAT(strikes, ElementsAre(row.HurtAt(kLevel), row.FinalHurt));
}

TEST_F(SkillsTest, GrenadesReachWhatIsUnderTheCrosshair) {
  EnterBattle();
  for (const WeaponType gun : {WeaponType::Pistol, WeaponType::AK47}) {
    Take(gun);
    for (const auto& [distance, right] : {std::pair(155, 0), {160, -60}, {240, 50}, {330, 0}, {420, -30}}) {
      const auto target = Stand(Ahead(static_cast<float>(distance), static_cast<float>(right)));
      Throw(SkillType::Grenade, target);
      ASSERT_THAT(target->wounds, SizeIs(1)) << distance;
      EXPECT_THAT(target->wounds[0].damage, FloatEq(RowOf(SkillType::Grenade).HurtAt(kLevel)));
      // The next target must not share the field with this one.
      target->Owner().Destroy();
    }
  }
}

TEST_F(SkillsTest, AGrenadeHurtsAWalkerWhetherItIsAimedAtItsFeetOrItsHead) {
  EnterBattle();
  Director().OutReleaseEnemy();
  driver->Step(1.1f);
  for (const Enemy& walker : built) {
    // Stopped and without navigation, the walkers stay where the loop below puts them.
    walker->m_Stop = true;
    walker->m_NavMeshAgent->SetEnabled(false);
  }
  const Enemy target = built[0];
  for (const auto& [distance, height] : {std::pair(155.f, 0.f), {420, 0}, {200, 42}, {250, 42}, {490, 25}}) {
    // Full health before each throw, so that a drop can come from this grenade alone.
    target->m_Hp = target->heroesData.Hp = kLethal;
    target->Owner().SetPosition(Ahead(distance));
    AimAt(Ahead(distance) + engine::kUp * height);
    player->Grenade(static_cast<int>(SkillType::Grenade));
    driver->Step(2.5f);
    EXPECT_LT(target->m_Hp, kLethal) << distance << " away, " << height << " up";
  }
}

TEST_F(SkillsTest, BombsStunSlowAndBurn) {
  EnterBattle();
  const auto target = Stand(Ahead(220)), bystander = Stand(Ahead(420, 150));
  Throw(SkillType::FlashBomb, target);
  Throw(SkillType::SmokeBomb, target);
  // Out of the cloud and into it again.
  for (const float distance : {500.f, 220.f}) {
    // Coming back into the smoke must not slow the target a second time: the list below holds one
    // entry for each bomb.
    target->Owner().SetPosition(Ahead(distance));
    driver->Step(0.1f);
  }
  EXPECT_THAT(target->hindrances,
              ElementsAre(Pair(AniSpeedType::Sleep, RowOf(SkillType::FlashBomb).LengthAt(kLevel)),
                          Pair(AniSpeedType::MinusSpeed, RowOf(SkillType::SmokeBomb).LengthAt(kLevel))));

  Throw(SkillType::FireBomb, target);
  const size_t beforePause = target->wounds.size();
  // The fire has to follow game time: at scale 0 the driver still steps, but no burn may be added.
  engine::Time::SetScale(0);
  driver->Step(2);
  engine::Time::SetScale(1);
  EXPECT_THAT(target->wounds, SizeIs(beforePause));
  driver->Step(10);
  const SkillData& fire = RowOf(SkillType::FireBomb);
  // The count takes in all wounds since the start of the test, so the flash and smoke bombs must
  // not have added more than the tolerance of 1.
  EXPECT_NEAR(target->wounds.size(), fire.LengthAt(kLevel) / fire.IntervalAt(kLevel), 1);
  EXPECT_TRUE(bystander->wounds.empty() && bystander->hindrances.empty());
}

TEST_F(SkillsTest, AShotBottleBurstsOnceAfterThreeSeconds) {
  EnterBattle();
  const auto bottle = engine::Object::Create("Bottle");
  bottle->SetTag(Tag::FireBottle);
  bottle->SetPosition(Ahead(250));
  bottle->Add<engine::SphereCollider>()->radius = 10;
  const auto victim = Stand(Ahead(250, 60));
  AimAt(bottle->Position());
  FireOnce();
  driver->Step(0.5f);
  // A second hit on the lit bottle may neither hasten the burst nor cause another. About 2.6 s
  // after the first shot nothing has happened, and 2 s later there is exactly one wound.
  FireOnce();
  driver->Step(2.1f);
  EXPECT_THAT(victim->wounds, SizeIs(0));
  driver->Step(2);
  EXPECT_THAT(victim->wounds, SizeIs(1));
}

TEST_F(SkillsTest, HeroDropsHoldWhatThePlayerOwnsButNeverThePistol) {
  Save().SkillLevelList.assign(kSkillCount, 0);
  // Ids count from 1, so the cards at indices 3, 4 and 8 are skills 4, 5 and 9, of which just 9 is
  // expected among the drops. Likewise index 6 of the guns is gun 7.
  Save().SkillCardNumList = {0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0};
  Save().WeaponCardNumList.assign(kGunCount, 0);
  Save().WeaponCardNumList[6] = 1;
  EnterBattle(true);
  events.Listen(EventTypeEnum::HeroGetInfoMove, {this, &SkillsTest::NotePickUp});
  // The drops are random; thirty of them make it very likely that each possible kind turns up.
  for (int drop = 0; drop < 30; ++drop) player->DropItem(Ahead(200));
  driver->Step(1.4f);
  EXPECT_THAT(pickUps, SizeIs(0));
  driver->Step(0.2f);
  EXPECT_THAT(pickUps, ElementsAre(Pair(false, 9), Pair(true, 2), Pair(true, 7)));
}

}  // namespace
