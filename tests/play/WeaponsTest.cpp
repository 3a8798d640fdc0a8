/*
 * Fires, reloads, zooms and switches the guns in a battle, and checks rates, damage, magazines and
 * aim. Damage is read from dummies that record each wound with its zone, and expected values come
 * from the gun and damage tables. WeaponsTest covers the guns themselves, with FireDownTo as the
 * way to reach a given number of rounds. KillCameraTest covers the last enemy of a battle, where
 * the win is declared at the shot and has to be confirmed or withdrawn when the bullet arrives.
 * Many checks depend on exact times, so an added step can shift what follows.
 */
#include "engine/core/Time.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/combat/Gun.h"
#include "support/CombatTest.h"

namespace {

using namespace game;
using engine::Time;
using testing::FloatEq;
using testing::SizeIs;

constexpr float kFrame = 1 / 60.f;

class WeaponsTest : public CombatTest {
 protected:
  static bool IsAutomatic(WeaponType gun) {
    using enum WeaponType;
    // Guns that fire one shot for each pull of the trigger; FireDownTo has to let go and press
    // again for them.
    return !IsShotgun(gun) && gun != Pistol && gun != Sniper && gun != Kar98K && gun != AWMPRO;
  }

  /// Holds the trigger, or keeps tapping it, until this many rounds are left.
  void FireDownTo(int rounds) {
    const bool automatic = IsAutomatic(Gun::Instance().weaponType);
    // A failed ASSERT leaves just this helper, and the calling test carries on.
    ASSERT_TRUE(Press());
    // The limit of 3600 frames, a minute at 60 frames a second, keeps a gun that will not fire
    // from hanging the test; the last line then reports the rounds left.
    for (int frame = 0; frame < 3600 && player->nowbullet > rounds; ++frame) {
      driver->Frame();
      if (automatic) {
        player->FireFire();
      } else {
        LetGo();
        Press();
      }
    }
    // One more frame with the trigger still down, so that a round too many would show in the count
    // below.
    driver->Frame();
    LetGo();
    ASSERT_EQ(player->nowbullet, rounds);
  }

  void ExpectWorkingGun(WeaponType type, const engine::Ref<Dummy>& dummy) {
    Take(type);
    const Gun& gun = Gun::Instance();
    EXPECT_EQ(gun.HowManyPoint, type == WeaponType::M134 ? 6 : type == WeaponType::M10 ? 2 : 1);
    AimAt(dummy);
    dummy->wounds.clear();

    // The first shot apart, since some guns have to spin up.
    ASSERT_TRUE(Press());
    // Counted after the first shot. A gun with a single round has none left, which makes this 0
    // and the loop in FireDownTo end at once.
    const int shots = std::min(player->nowbullet, 3);
    const float start = Time::Now();
    FireDownTo(player->nowbullet - shots);
    EXPECT_GE(Time::Now() - start, static_cast<float>(shots) * gun.ShotSpeed);
    // Shots fall on whole frames, so three frames of delay are allowed for each and two more
    // overall. With a ShotSpeed of 0.1, three shots may take from 0.3 s to about 0.48 s.
    EXPECT_LE(Time::Now() - start, static_cast<float>(shots) * (gun.ShotSpeed + 3 * kFrame) + 2 * kFrame);

    // A gun that has emptied its magazine may already be reloading by itself. Otherwise the reload
    // is asked for once the idle animation plays.
    if (player->status != Status::reload) {
      ASSERT_TRUE(driver->Until([this] { return player->GetAniByName("Idle"); }, 3));
      player->Reload(true);
    }
    ASSERT_TRUE(UntilStatus(Status::idle, 8));
    EXPECT_EQ(player->nowbullet, player->totalBullet);
    EXPECT_FALSE(dummy->wounds.empty());

    player->Zoom();
    ASSERT_TRUE(UntilStatus(Status::zoom));
    // Lets the sights come up fully and the pause between shots pass, or the next shot might not
    // be fired.
    driver->Step(gun.ShotSpeed + 0.3f);
    EXPECT_EQ(player->FpsCamera->fieldOfView, 40);
    FireOnce();
    EXPECT_EQ(player->nowbullet, player->totalBullet - 1);
    // After a shot some guns stay in the sights and others leave them; both are accepted.
    ASSERT_TRUE(
        driver->Until([&] { return player->status == Status::zoom || player->status == Status::idle; }, 8));

    // Thrown from the sights where the gun is still in them: the throw must end the zoom, so the
    // field of view goes back from 40 to 50.
    player->Grenade(static_cast<int>(SkillType::FlashBomb));
    ASSERT_TRUE(UntilStatus(Status::idle));
    driver->Step(0.4f);
    EXPECT_EQ(player->FpsCamera->fieldOfView, 50);
    // The parts hidden for the throw must be showing again. An empty entry in the list fails as
    // well.
    for (const auto& part : gun.NeedHideGunPool) EXPECT_TRUE(part && part->IsActive());
  }
};

TEST_F(WeaponsTest, EveryGunFiresAtItsRateReloadsZoomsAndThrows) {
  EnterBattle();
  const auto dummy = Stand(Ahead(165));
  for (const WeaponType type : engine::AllOf<WeaponType>()) {
    SCOPED_TRACE(engine::NameOf(type));
    ExpectWorkingGun(type, dummy);
  }
}

TEST_F(WeaponsTest, EveryGunKillsAWalker) {
  // One walker more than there are guns, so that an enemy is left after the last gun's kill and
  // the battle is not yet won.
  waves.assign(kGunCount + 1, {DBEnemy::luren1});
  EnterBattle();
  Director().ZombiesActive();
  for (const WeaponType type : engine::AllOf<WeaponType>()) {
    Take(type);
    // Weapon types count from 1 and walkers from 0, so each gun has a walker of its own.
    const Enemy walker = built.at(static_cast<int>(type) - 1);
    ASSERT_TRUE(Until([&] { return glm::length(walker->Owner().Position()) < 250; }));
    const auto head = walker->Owner().Search("Bip001 Head");
    for (int tap = 0; tap < 60 && !walker->IsDie; ++tap) {
      // The head moves as the walker does, so the aim is taken anew for each tap. During a reload
      // no shot is tried, but time still passes.
      AimAt(head->Position());
      if (player->status != Status::reload) FireOnce();
      driver->Step(0.2f);
    }
    ASSERT_EQ(Save().GunsKillNumList[static_cast<int>(type) - 1], 1) << engine::NameOf(type);
  }
}

TEST_F(WeaponsTest, DamageAndMagazineGrowWithLevelsAndAttributes) {
  // Index 2 is gun 3, the shotgun, in both lists.
  Save().WeaponLevelList[2] = 2;
  Save().AddWeaponPowerLevel[2] = 4;
  Save().playerProp.DpsPower = 0.1f;
  Save().playerProp.Bullet = 0.3f;
  EnterBattle();
  Take(WeaponType::Shotgun);
  const GunData& row = *GunDataManager::GetGunInfo(3);
  // Level 2 brings two steps of BulletAdd. The attribute of 0.3 is applied to that sum and the
  // fraction is cut off, so 9 rounds would become 11.
  const auto rounds = static_cast<float>(row.Clipsize + 2 * row.BulletAdd);
  EXPECT_NEAR(player->BodyDamage, (0.8 + 0.6 * rounds) * (10 + row.SecondHurt) / rounds * 1.1 * 1.2 / 4,
              1e-4);
  EXPECT_EQ(player->totalBullet, static_cast<int>(1.3 * rounds));

  const auto dummy = Stand(Ahead(200));
  AimAt(dummy);
  FireOnce();
  // A single shot of the shotgun leaves eight wounds, one for each pellet that hits.
  EXPECT_THAT(dummy->wounds, SizeIs(8));
}

TEST_F(WeaponsTest, ZonesScaleTheDamageAndDoubleFireDoublesIt) {
  EnterBattle();
  Take(WeaponType::Pistol);
  const DamageData& factors = *DamageDataManager::GetDamageInfo(WeaponType::Pistol);
  // Collider tag, zone reported to the victim, and factor. The reported zone can differ from the
  // tag, as legR does, and a hit on the weapon counts like one on the arm.
  const std::tuple<const char*, const char*, float> cases[] = {
      {"Head", "Head", factors.Head}, {"L", "L", factors.Chest},  {"middle", "middle", factors.Abdomen},
      {"armR", "armR", factors.Arm},  {"legR", "R", factors.Leg}, {"Weapon", "Weapon", factors.Arm}};
  for (const auto& [tag, reported, factor] : cases) {
    const auto dummy = Stand(Ahead(200), tag);
    for (const bool doubled : {false, true}) {
      player->IAmFireDouble = doubled;
      AimAt(dummy);
      FireOnce();
      driver->Step(0.3f);
      ASSERT_THAT(dummy->wounds, SizeIs(1)) << tag;
      EXPECT_EQ(dummy->wounds[0].zone, reported);
      EXPECT_THAT(dummy->wounds[0].damage, FloatEq(player->BodyDamage * factor * (doubled ? 2 : 1))) << tag;
      dummy->wounds.clear();
    }
    // The next dummy stands on the same spot and would otherwise be behind or inside this one.
    dummy->Owner().Destroy();
  }
}

TEST_F(WeaponsTest, RecoilReturnsToTheAimAndShakesLeaveTheSightsTrue) {
  EnterBattle();
  Take(WeaponType::Rifle);
  player->Owner().SetLocalEuler({10, 0, 0});
  // Two shakes that overlap: the second starts while the first may still be running, and together
  // they must leave no offset behind.
  player->BlastShake();
  driver->Step(0.1f);
  player->BlastShake();
  FireDownTo(player->nowbullet - 10);
  // Recoil lifts the view, which makes x smaller. Within 0.6 s it has to come back to the 10 set
  // above.
  EXPECT_LT(player->Owner().LocalEuler().x, 9.9f);
  driver->Step(0.6f);
  EXPECT_NEAR(player->Owner().LocalEuler().x, 10, 0.01f);
  // The camera has its own transform, so it could stay turned away from the player after a shake,
  // and shots would miss the crosshair.
  EXPECT_LT(glm::distance(player->FpsCamera->Owner().Forward(), player->Owner().Forward()), 1e-4f);
}

TEST_F(WeaponsTest, ReloadsLeaveTheAimWhereItWas) {
  EnterBattle();
  Take(WeaponType::Rifle);
  player->Owner().SetLocalEuler({10, 0, 0});
  // Repeated because a small error in each reload would add up.
  for (int reload = 0; reload < 4; ++reload) {
    player->Reload(true);
    ASSERT_TRUE(UntilStatus(Status::idle, 5));
  }
  EXPECT_NEAR(player->Owner().LocalEuler().x, 10, 0.01f);
  // A reload in the middle of a recovery finishes it and undoes no more.
  ASSERT_TRUE(Press());
  // Short enough for the recoil to be still on its way back when the reload begins.
  driver->Step(0.05f);
  LetGo();
  player->Reload(false);
  ASSERT_EQ(player->status, Status::reload);
  ASSERT_TRUE(UntilStatus(Status::idle, 5));
  EXPECT_NEAR(player->Owner().LocalEuler().x, 10, 0.01f);
}

TEST_F(WeaponsTest, RocketsAndTheLastRoundOfTheLauncherExplode) {
  EnterBattle();
  // From the target, beside is about 61 away and far is 120, which puts one inside the rocket's
  // blast and the other outside.
  const auto target = Stand(Ahead(300)), beside = Stand(Ahead(290, 60)), far = Stand(Ahead(300, -120));
  Take(WeaponType::RPG7);
  AimAt(target);
  FireOnce();
  driver->Step(0.15f);
  EXPECT_THAT(target->wounds, SizeIs(0));
  driver->Step(0.1f);
  ASSERT_THAT(target->wounds, SizeIs(1));
  EXPECT_THAT(target->wounds[0].damage,
              FloatEq(player->BodyDamage * DamageDataManager::GetDamageInfo(WeaponType::RPG7)->Chest));
  EXPECT_THAT(beside->wounds, SizeIs(1));
  EXPECT_THAT(far->wounds, SizeIs(0));

  Take(WeaponType::FNF2000);
  player->nowbullet = 1;
  AimAt(target);
  FireOnce();
  driver->Step(1);
  // One wound is from the rocket and two are from this shot; the last of them carries double
  // damage. The dummy beside the target gets no second wound, so this blast is narrower.
  ASSERT_THAT(target->wounds, SizeIs(3));
  EXPECT_THAT(target->wounds[2].damage,
              FloatEq(2 * player->BodyDamage * DamageDataManager::GetDamageInfo(WeaponType::FNF2000)->Chest));
  EXPECT_THAT(beside->wounds, SizeIs(1));
}

TEST_F(WeaponsTest, AGunThatIsPutAwayKeepsItsRoundsAndLosesItsBlue) {
  EnterBattle();
  Take(WeaponType::Rifle);
  const auto light = Gun::Instance().MyLight;
  const engine::Color own = light->color;
  FireDownTo(17);
  Save().SkillPool[0] = static_cast<int>(SkillType::DoubleFire);
  player->FireDouble(0);
  EXPECT_NE(light->color, own);

  Take(WeaponType::MG34);
  // This is still the rifle's light, kept from before the switch: putting the gun away must have
  // given it back its own colour.
  EXPECT_EQ(light->color, own);
  EXPECT_EQ(Save().mainWeaponID, 2) << "a gun on trial is not kept";
  EXPECT_EQ(player->ShowBullet(2), 17);
  EXPECT_EQ(player->ShowBullet(7), 0);

  // In the middle of a throw, and of a reload.
  const auto parts = Gun::Instance().NeedHideGunPool;
  player->Grenade(static_cast<int>(SkillType::Grenade));
  driver->Step(0.2f);
  Take(WeaponType::Rifle);
  EXPECT_TRUE(parts.at(0)->IsActive());
  // A reload broken off by a switch must load nothing, so the rifle comes back with its 17 rounds.
  player->Reload(true);
  Take(WeaponType::Pistol);
  Take(WeaponType::Rifle);
  EXPECT_EQ(player->nowbullet, 17);
}

TEST_F(WeaponsTest, ExchangeSwapsWithTheSecondWeaponAndKeepsBothMagazines) {
  EnterBattle();
  FireDownTo(17);
  // Both ids are read before the loop starts, so the exchanges cannot change what is expected:
  // first the second weapon, then the main one again.
  for (const int held : {Save().subWeaponID, Save().mainWeaponID}) {
    driver->Step(0.5f);
    player->Exchange();
    ASSERT_TRUE(UntilStatus(Status::idle));
    EXPECT_EQ(player->MainWeaponId, held);
  }
  EXPECT_EQ(player->nowbullet, 17);
}

TEST_F(WeaponsTest, AHeroGunLoadsWhatIsLeftOfItsStockAndThenGivesWayToThePistol) {
  Save().HeroNowEquipGunID = 2;
  Save().HeroGuns[0].Bullet = 0;
  EnterBattle(true);
  // Set after the battle has begun, when the magazine size is known. The stock includes the loaded
  // rounds, so one magazine later 3 are left to load.
  Save().HeroGuns[1].Bullet = player->totalBullet + 3;
  FireDownTo(0);
  ASSERT_TRUE(UntilStatus(Status::idle));
  EXPECT_EQ(player->nowbullet, 3);
  FireDownTo(0);
  driver->Step(1.5f);
  EXPECT_EQ(player->MainWeaponId, 1);
  EXPECT_EQ(Save().HeroGuns[1].Bullet, 0);

  // The pistol has a stock of 0 and still reloads fully, without the stock going below 0.
  FireDownTo(0);
  ASSERT_TRUE(UntilStatus(Status::idle));
  EXPECT_EQ(player->nowbullet, player->totalBullet);
  EXPECT_EQ(Save().HeroGuns[0].Bullet, 0);
}

class KillCameraTest : public CombatTest {
 protected:
  void FaceTheLastEnemy(WeaponType gun) {
    EnterBattle();
    Take(gun);
    // With one enemy left to kill, the next deadly hit is the one that ends the battle.
    player->TotalZombieCount = 1;
    last = Stand(Ahead(220), Tag::Head, 1);
    AimAt(last);
  }

  static float OverlayAlpha() { return DamaHpManager::_instance->Owner().Get<engine::CanvasGroup>()->alpha; }

  engine::Ref<Dummy> last;
};

TEST_F(KillCameraTest, TheLastKillWaitsForItsBulletInSlowMotion) {
  FaceTheLastEnemy(WeaponType::Pistol);
  FireOnce();
  // The win and the slow motion start with the shot, before the bullet has done any damage.
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_TRUE(Hub().IAmWinner);
  EXPECT_EQ(OverlayAlpha(), 0) << "no numbers or bars in the kill camera's picture";
  driver->Step(1.7f);
  // The bullet is still in flight here. The wound and the kill are counted after it arrives, and
  // time then runs normally again.
  EXPECT_EQ(Time::Scale(), 0.1f);
  EXPECT_THAT(last->wounds, SizeIs(0));
  driver->Step(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(player->shotDieCout, 1);
  EXPECT_TRUE(player->isSlow && Hub().IAmWinner);
}

TEST_F(KillCameraTest, TheBattleGoesOnWhenTheTargetSurvives) {
  FaceTheLastEnemy(WeaponType::Pistol);
  // The shot looks like the last kill, but the target lives, so the early win must be taken back
  // and the crosshair and overlay restored.
  last->invincible = true;
  FireOnce();
  driver->Step(2.6f);
  EXPECT_FALSE(player->isSlow || Hub().IAmWinner || Hub().IsSlowCamera);
  EXPECT_FALSE(engine::Scenes::FindNamed("SlowCamera"));
  EXPECT_TRUE(engine::Scenes::FindNamed("Crosshair"));
  EXPECT_EQ(OverlayAlpha(), 1);

  last->invincible = false;
  // The same enemy can still be killed, and the earlier failed attempt must not have been counted.
  FireOnce();
  driver->Step(2.1f);
  EXPECT_EQ(player->shotDieCout, 1);
}

TEST_F(KillCameraTest, AGrenadeRoundKillsWithoutIt) {
  FaceTheLastEnemy(WeaponType::FNF2000);
  // The last round of this gun explodes, so the kill is counted at once and time never slows.
  player->nowbullet = 1;
  FireOnce();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(player->shotDieCout, 1);
}

}  // namespace
