/*
 * Bakes the stage table, the player level table and the enemy layout. Curves over the stage number
 * and a list of eras set each stage's difficulty, which `StageRow` combines with the enemies'
 * strength into one CSV row. The finished stage table is then parsed again for the layout builder,
 * so the layout rests on the same rounded numbers that the game reads.
 */
#include "forge/campaign/Campaign.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Keyframes.h"
#include "game/data/LayoutBuilder.h"
#include "game/data/SaveData.h"
#include "game/data/Table.h"

namespace forge {
namespace {

using engine::Curve;

constexpr char kEnemyTable[] = "content/Datas/ZombiesData.csv";
constexpr uint64_t kLayoutSeed = 495;
constexpr int kChapter = 8;
constexpr int kBattlefields = 5;
/// Every fourth stage ends in a boss, and the battlefield changes after it.
constexpr int kBossEvery = 4;

Curve Through(std::vector<Curve::Key> keys) {
  Curve curve;
  curve.keys = std::move(keys);
  return curve;
}

// By stage number.
const Curve kWaves = Through({{1, 3}, {12, 4}, {60, 5}});
const Curve kCrittersInAWave = Through({{1, 6}, {4, 9}, {12, 12}, {24, 14}, {100, 15}, {495, 19}});
const Curve kHealthFactor =
    Through({{1, 1}, {8, 1.35f}, {24, 1.65f}, {60, 1.8f}, {150, 2.6f}, {300, 4.6f}, {495, 7}});
const Curve kFortHealth = Through({{1, 400}, {8, 500}, {24, 700}, {100, 1100}, {495, 1800}});
const Curve kDashChance = Through({{1, 0}, {12, 2}, {100, 4}, {495, 6}});
const Curve kThreeStarReward = Through({{1, 300}, {24, 1300}, {100, 5000}, {250, 16000}, {495, 42000}});
// Used on boss stages only, and cut to a whole number, so the count rises only once the curve
// reaches the next one.
const Curve kBossCount = Through({{1, 1}, {96, 2}, {320, 3}});

/// The strength groups that a stage draws from. A letter that is there twice is drawn twice as often.
struct Era {
  // An era lasts until the next one's first stage, and the last era has no end.
  int firstStage;
  std::string critters;
  std::string bosses;
};
const Era kEras[] = {
    {1, "A", "A"},         {3, "AAB", "A"},         {6, "ABB", "A"},          {10, "AABBC", "A"},
    {14, "AABBCC", "B"},   {19, "AABBCCD", "B"},    {27, "ABBCCD", "BC"},     {37, "ABBCCDDE", "C"},
    {49, "ABCCDDE", "CD"}, {65, "ABCCDDEEF", "DE"}, {97, "ABCDDEEF", "CDEF"}, {161, "ABCDEEFF", "ABCDEF"},
};

// Relies on `kEras` being sorted by first stage. For stage 5 it moves on to the era that starts at
// 3 and stops there, because the next starts at 6.
const Era& EraOf(int stage) {
  const Era* era = kEras;
  while (era + 1 != std::end(kEras) && era[1].firstStage <= stage) ++era;
  return *era;
}

// Averages the ATK of the first critter listed for each letter, and repeated letters count again.
// If A had 10 and B 40, `AAB` would give (10 + 10 + 40) / 3 = 20. The order of rows in the enemy
// table matters when several critters share a level.
float MeanStrength(const std::string& letters, const std::vector<game::ZombiesData>& enemies) {
  float sum = 0;
  for (const char letter : letters) {
    const auto first = std::find_if(enemies.begin(), enemies.end(), [letter](const game::ZombiesData& enemy) {
      return enemy.Boos_Critters == game::GameEnum::Boos_Critters::Critters &&
             engine::NameOf(enemy.Level) == std::string{letter};
    });
    if (first == enemies.end())
      throw std::runtime_error(fmt::format("there is no critter of level {}", letter));
    sum += first->ATK;
  }
  // The letters must not be empty, as their number is the divisor.
  return sum / static_cast<float>(letters.size());
}

// Rounds to the nearest multiple of `step`, halves away from zero: `RoundedTo(5, 12.5f)` is 15.
int RoundedTo(int step, float value) {
  return step * static_cast<int>(std::lround(value / static_cast<float>(step)));
}

std::string StageRow(int stage, const std::vector<game::ZombiesData>& enemies) {
  const auto at = [stage](const Curve& curve) { return curve.At(static_cast<float>(stage)); };
  const Era& era = EraOf(stage);
  // Within a chapter the pressure rises, and the next one begins with a breather.
  const float pressure = 0.9f + 0.2f * static_cast<float>((stage - 1) % kChapter) / (kChapter - 1);
  // The pressure is 0.9 at stage 1, 1.1 at stage 8 and 0.9 again at stage 9. With a mean strength
  // of 10, stage 1 would get 6 * 0.9 * 10 = 54, rounded to 55.
  const int budget = RoundedTo(5, at(kCrittersInAWave) * pressure * MeanStrength(era.critters, enemies));
  const int waves = static_cast<int>(at(kWaves));
  // The last stage has bosses even if its number is not a multiple of four.
  const int bosses =
      stage % kBossEvery == 0 || stage == game::kStageCount ? static_cast<int>(at(kBossCount)) : 0;
  const float reward = at(kThreeStarReward) * (bosses > 0 ? 1.25f : 1);
  // The values must keep the order of the header in `StageTable`. Budget and wave count appear
  // twice, for the plain columns and their B twins. Stages 1 to 4 get battlefield 1, 17 to 20 get
  // 5, and 21 starts again at 1.
  return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{:.2f}\n", stage,
                     (stage - 1) / kBossEvery % kBattlefields + 1, RoundedTo(10, reward * 0.6f),
                     RoundedTo(10, reward * 0.8f), RoundedTo(10, reward), budget, budget, waves, waves,
                     era.critters, era.bosses, bosses, RoundedTo(10, at(kFortHealth)),
                     static_cast<int>(at(kDashChance)), at(kHealthFactor));
}

std::string StageTable(const std::vector<game::ZombiesData>& enemies) {
  std::string table =
      "ID,WaveType,Bronze,Silver,Gold,Wave,WaveB,WaveCount,WaveCountB,Level,BossLevel,BossCount,LevelHp,"
      "RunRatio,HpTest\n";
  for (int stage = 1; stage <= game::kStageCount; ++stage) table += StageRow(stage, enemies);
  return table;
}

/// The campaign's rewards come to about what the last level asks.
std::string LevelTable() {
  constexpr const char* kRanks[] = {"Recruit", "Private", "Corporal", "Sergeant", "Lieutenant", "Captain",
                                    "Major",   "Colonel", "General",  "Marshal",  "Legend"};
  std::string table = "ID,Name,Exp,RankSprite\n";
  for (int level = 1; level <= game::kMaxPlayerLevel; ++level) {
    // Ten levels share a rank: 1 to 10 give 0, 11 to 20 give 1. The eleven names reach level 110,
    // and a higher `kMaxPlayerLevel` would read past them.
    const int rank = (level - 1) / 10;
    // The cost grows with the square of the level: 205 for level 1, 360 for level 2.
    table += fmt::format("{},{},{},{}\n", level, kRanks[rank], 100 + 80 * level + 25 * level * level, rank);
  }
  return table;
}

Outputs BakeCampaign(const std::filesystem::path& sources) {
  const auto enemies =
      game::Table("ZombiesData", engine::ReadFile(sources / kEnemyTable)).Records<game::ZombiesData>();
  const std::string stages = StageTable(enemies);
  // The fixed seed starts each bake with the same random sequence; another seed may give a
  // different layout from the same tables.
  engine::RandomStream random(kLayoutSeed);
  const auto layout = game::LayoutBuilder(enemies, random)
                          .LoadData(game::Table("WaveDataStage", stages).Records<game::WaveDataStage>());
  return {{"Datas/WaveDataStage.csv", stages},
          {"Datas/ExpData.csv", LevelTable()},
          {"AssetsBundle/zombies.json", layout.ToJson()}};
}

}  // namespace

void AddCampaignJobs(Plan& plan) {
  // The inputs name the code folders besides the enemy table, because the curves and the layout
  // builder shape the output as much as the data does. The bake holds its own copy of the source
  // path and no reference to the plan.
  plan.Add({.name = "campaign",
            .inputs = {"tools/forge/campaign", "src/game/data", kEnemyTable},
            .bake = [sources = plan.sources] { return BakeCampaign(sources); }});
}

}  // namespace forge
