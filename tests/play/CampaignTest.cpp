#include <iterator>
#include <optional>

#include <fmt/ranges.h>

#include "drive/Campaigner.h"
#include "engine/core/Strings.h"
#include "game/data/Lookups.h"
#include "support/GameTest.h"

namespace game {
namespace {

void Report(const drive::Campaigner::Battle& battle, int attempt) {
  fmt::print("stage {:3} try {} {:4} {:6.1f} s  fort at least {:3.0f}%  {}/{} killed  on {}  kinds",
             battle.stage, attempt,
             battle.won    ? "won"
             : battle.hung ? "hung"
                           : "lost",
             battle.seconds, battle.lowestFort * 100, battle.kills, battle.total, battle.battlefield);
  for (const int kind : battle.kinds) fmt::print(" {}", kind);
  fmt::print("\n");
}

/// For the whole first chapters: VARNOK_CAMPAIGN_STAGES=24 ./test -R CampaignTest
TEST(CampaignTest, ANewPlayerClimbsWithWhatItEarnsAndFewRetries) {
  constexpr int kMostTries = 3;
  TemporaryFolder folder;
  drive::Driver::Options options;
  options.dataDirectory = folder / "data";
  drive::Driver driver(options);
  drive::Campaigner player(driver);
  int retries = 0;
  for (int stage = 1, stages = FromEnvironment("VARNOK_CAMPAIGN_STAGES", 3); stage <= stages; ++stage) {
    for (int attempt = 1;; ++attempt) {
      const std::vector<std::string> bought = player.SpendEarnings();
      fmt::print("  bought [{}], with {} money left\n", fmt::join(bought, " "), Save().PlayerMoney);
      const drive::Campaigner::Battle battle = player.PlayNextStage();
      Report(battle, attempt);
      ASSERT_FALSE(battle.hung) << "stage " << stage;
      ASSERT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
      if (battle.won) break;
      ++retries;
      ASSERT_LT(attempt, kMostTries) << "stage " << stage;
    }
    ASSERT_EQ(Save().wave, stage + 1);
  }
  fmt::print("{} retries, {} dialogs answered, {} waits for stamina\n", retries, player.Dialogs(),
             player.Waits());
}

/// Everything bought and at its best, as at the end of the campaign, with the best gun in hand.
void MaxOut(SaveData& save) {
  constexpr float kFullAttribute = kMaxAttributeLevel * 0.04f;
  std::ranges::fill(save.WeaponLevelList, kMaxUpgradeLevel);
  std::ranges::fill(save.AddWeaponPowerLevel, kMaxStrengthenLevel);
  std::ranges::fill(save.WeaponCardNumList, 1);
  std::ranges::fill(save.SkillLevelList, kMaxUpgradeLevel);
  std::ranges::fill(save.SkillCardNumList, 1);
  std::ranges::fill(save.PropLevel, kMaxAttributeLevel);
  for (float PlayerProp::*bonus : {&PlayerProp::Money, &PlayerProp::Bullet, &PlayerProp::DpsPower,
                                   &PlayerProp::Hp, &PlayerProp::SkillCd})
    save.playerProp.*bonus = kFullAttribute;
  // The gun that clears crowds fastest; the last sniper is for giants.
  save.mainWeaponID = static_cast<int>(WeaponType::AK47PRO);
  save.wave = kStageCount + 1;
}

class AStage : public GameTest, public testing::WithParamInterface<int> {};

/// For them all, a share to a process: VARNOK_STAGES=1-495 ./test -R AStage/1
TEST_P(AStage, IsWonByAFullyUpgradedPlayer) {
  Boot();
  MaxOut(Save());
  SkipEntryDialogs();
  EnterLobby();
  drive::Campaigner player(*driver);
  auto [first, last] = std::pair(GetParam(), GetParam());
  if (const auto range = RangeFromEnvironment("VARNOK_STAGES"); range && GetParam() == 1)
    std::tie(first, last) = *range;
  for (int stage = first; stage <= last; ++stage) {
    const drive::Campaigner::Battle battle = player.PlayStage(stage);
    Report(battle, 1);
    EXPECT_TRUE(battle.won) << "stage " << stage;
    if (battle.hung) Boot(), MaxOut(Save()), SkipEntryDialogs(), EnterLobby();
  }
}

INSTANTIATE_TEST_SUITE_P(Spread, AStage, testing::Values(1, 23, 96, 210, 333, 495),
                         testing::PrintToStringParamName());

using IdlePlayTest = GameTest;

TEST_F(IdlePlayTest, AnIdlePlayerLosesTheFirstStage) {
  EnterLobby();
  drive::Campaigner player(*driver);
  const drive::Campaigner::Battle battle = player.PlayStage(1, true);
  Report(battle, 1);
  EXPECT_FALSE(battle.won);
  EXPECT_FALSE(battle.hung);
  EXPECT_EQ(battle.lowestFort, 0);
}

class GunTrial : public GameTest {
 protected:
  /// One battle on a stage tells little, as who comes when differs with the seed; a gun plays it with each of
  /// these.
  static constexpr int kSeeds[] = {1, 2, 3};

  /// The same stage with the same record, but for the gun in hand and its upgrade level.
  drive::Campaigner::Battle Try(int gun, int stage, int level, int seed, int strength) {
    options.seed = seed;
    Boot();
    SaveData& save = Save();
    std::ranges::fill(save.PropLevel, kMaxAttributeLevel / 2);
    save.WeaponCardNumList.at(gun - 1) = 1;
    save.WeaponLevelList.at(gun - 1) = level;
    save.AddWeaponPowerLevel.at(gun - 1) = strength;
    save.mainWeaponID = gun;
    save.wave = stage;
    SkipEntryDialogs();
    EnterLobby();
    drive::Campaigner::Battle battle = drive::Campaigner(*driver).PlayStage(stage);
    const GunData& data = *GunDataManager::GetGunInfo(gun);
    fmt::print("gun {:2} {:16} {} stars, seed {}: ", gun, data.Name, data.Star, seed);
    Report(battle, 1);
    return battle;
  }

  /// What a gun did over its battles on one stage.
  struct Tally {
    int wins = 0;
    /// A won battle counts every enemy of the stage.
    int kills = 0;
    float seconds = 0;

    void Add(const drive::Campaigner::Battle& battle) {
      wins += battle.won ? 1 : 0;
      kills += battle.won ? battle.total : battle.kills;
      seconds += battle.seconds;
    }
    /// More enemies down is better, and with as many down, less time.
    bool IsBetterThan(const Tally& other) const {
      return kills != other.kills ? kills > other.kills : seconds < other.seconds;
    }
  };

  /// Each gun, in order of rarity, does better on the stage than the one before it, and the rarest wins most
  /// of its battles.
  void ExpectEachBetter(std::initializer_list<WeaponType> guns, int stage, int level, int strength = 0) {
    std::optional<Tally> before;
    for (const WeaponType gun : guns) {
      Tally tally;
      for (const int seed : kSeeds) tally.Add(Try(static_cast<int>(gun), stage, level, seed, strength));
      fmt::print("{}: {} won, {} killed in {:.1f} s\n", engine::NameOf(gun), tally.wins, tally.kills,
                 tally.seconds);
      if (before) EXPECT_TRUE(tally.IsBetterThan(*before)) << engine::NameOf(gun);
      before = tally;
    }
    EXPECT_GT(before->wins * 2, std::ssize(kSeeds)) << engine::NameOf(*std::prev(guns.end()));
  }
};

/// One rifle of each rarity, at its first level. For a survey of every gun on a stage, at a level and with a
/// seed: VARNOK_GUNS=1-27 VARNOK_GUN_STAGE=30 VARNOK_GUN_LEVEL=10 VARNOK_SEED=2 ./test -R ARarerRifle
TEST_F(GunTrial, ARarerRifleDoesBetter) {
  if (const auto guns = RangeFromEnvironment("VARNOK_GUNS")) {
    const int stage = FromEnvironment("VARNOK_GUN_STAGE", 30), level = FromEnvironment("VARNOK_GUN_LEVEL", 0),
              strength = FromEnvironment("VARNOK_GUN_STRENGTH", 0), seed = FromEnvironment("VARNOK_SEED", 1);
    for (int gun = guns->first; gun <= guns->second; ++gun) Try(gun, stage, level, seed, strength);
    return;
  }
  ExpectEachBetter({WeaponType::Rifle, WeaponType::SCAR, WeaponType::G36, WeaponType::AK47PRO}, 20, 0);
}

/// The guns that the bot plays in their own ways, fully upgraded: pump guns, and a launcher among them.
TEST_F(GunTrial, ARarerGunOfAnotherKindDoesBetter) {
  ExpectEachBetter({WeaponType::M870, WeaponType::M3S90, WeaponType::RPG7, WeaponType::M3S90PRO}, 30,
                   kMaxUpgradeLevel);
}

/// A gun that fires every 2 s downs no more than one enemy in 2 s, so the snipers are tried where the weight
/// of a round tells: fully upgraded and strengthened, against the tough enemies of a late stage.
TEST_F(GunTrial, ARarerSniperDoesBetter) {
  ExpectEachBetter({WeaponType::Kar98K, WeaponType::Sniper, WeaponType::AWMPRO}, 400, kMaxUpgradeLevel,
                   kMaxStrengthenLevel);
}

}  // namespace
}  // namespace game
