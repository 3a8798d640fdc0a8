/*
 * Draws the enemies of every wave from the enemy and stage tables. The constructor sorts enemy ids
 * by kind and level; each wave then turns its strength budget into a number of critters, draws
 * them, and adjusts the list by at most one critter. The last wave of a stage also gets the
 * bosses. The builder keeps references to the enemy table and the random stream, so both must
 * outlive it.
 */
#include "game/data/LayoutBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {
namespace {

/// Far beyond any wave that could be played; it stops a strength of 0 from asking for endless critters.
constexpr float kMostCritters = 10000;

std::optional<ZombiesLevel> LevelOf(char letter) { return engine::ParseEnum<ZombiesLevel>({&letter, 1}); }

}  // namespace

LayoutBuilder::LayoutBuilder(const std::vector<ZombiesData>& enemies, engine::RandomStream& random)
    : enemies_(enemies), random_(random) {
  for (const ZombiesData& enemy : enemies) {
    // Level One is left out, so its groups stay empty. GetZOmbiesSumAtk relies on this to reject a
    // letter that is no level.
    if (enemy.Level != ZombiesLevel::One) zombiesdata[enemy.Boos_Critters][enemy.Level].push_back(enemy.ID);
  }
}

Class::LevelData LayoutBuilder::LoadData(const std::vector<WaveDataStage>& stages) {
  Class::LevelData layout;
  for (const WaveDataStage& stage : stages) {
    Class::ListLevelData& level = layout.listLevelDatas.emplace_back(Class::ListLevelData{stage.ID});
    for (int wave = 0; wave < stage.WaveCount; ++wave)
      level.waveDatas.push_back(AnalysisWaveData(stage, wave));
  }
  return layout;
}

Class::waveData LayoutBuilder::AnalysisWaveData(const WaveDataStage& stage, int wave) {
  // Drawn for every wave although only the last one uses it. Moving it into that case would change
  // how many numbers are taken from the stream, and so all later draws.
  const std::vector<int> bossIdList = GetZombiesData(stage.BossLevel, stage.BossCount, Kind::Boss);
  // The budget divided by the mean strength, cut to a whole number below: 100 / 8 gives 12.5, so
  // 12 critters.
  const float critters = static_cast<float>(stage.Wave) / GetZOmbiesSumAtk(stage.Level);
  // Written as a negation so that NaN fails too. A stage without letters has a mean of 0 / 0 and
  // ends here, as does a budget divided by 0.
  if (!(std::abs(critters) <= kMostCritters))
    throw std::runtime_error("stage " + std::to_string(stage.ID) + " has no bound on its critters");

  std::vector<int> zombiesId = GetZombiesData(stage.Level, static_cast<int>(critters), Kind::Critters);
  Correct(zombiesId, stage.Wave);
  // Comes after Correct, so the bosses do not count towards the budget.
  if (wave == stage.WaveCount - 1) zombiesId.insert(zombiesId.end(), bossIdList.begin(), bossIdList.end());
  return {wave, std::move(zombiesId)};
}

float LayoutBuilder::GetZOmbiesSumAtk(const std::string& letters) {
  float sum = 0;
  for (const char letter : letters) {
    const std::vector<int>& ids = zombiesdata[Kind::Critters][LevelOf(letter).value_or(ZombiesLevel::One)];
    if (ids.empty()) throw std::runtime_error("89899");
    sum += StrengthOf(ids.front());
  }
  return sum / static_cast<float>(letters.size());
}

std::vector<int> LayoutBuilder::GetZombiesData(const std::string& letters, int count, Kind kind) {
  const auto anyOf = [this](const auto& list) {
    return list.at(random_.Below(0, static_cast<int>(list.size())));
  };
  // Every letter is read before any is drawn, so that a bad one fails whatever the draw and the count.
  std::vector<ZombiesLevel> levels;
  for (const char letter : letters) {
    const std::optional<ZombiesLevel> level = LevelOf(letter);
    if (!level) throw std::runtime_error("\"" + letters + "\" holds a letter that is no level");
    levels.push_back(*level);
  }
  // With three levels and a count of 5, each level is taken once and two more are drawn. With a
  // count of 2, both are drawn and a level may repeat.
  std::vector<ZombiesLevel> chosen = count >= std::ssize(levels) ? levels : std::vector<ZombiesLevel>();
  while (std::ssize(chosen) < count) chosen.push_back(anyOf(levels));

  std::vector<int> drawn;
  for (const ZombiesLevel level : chosen) {
    const std::vector<int>& ids = zombiesdata[kind][level];
    // A level without enemies of this kind adds nothing, so the result can be shorter than the
    // count.
    if (!ids.empty()) drawn.push_back(anyOf(ids));
  }
  return drawn;
}

void LayoutBuilder::Correct(std::vector<int>& crittersList, int budget) const {
  float sum = 0;
  for (const int id : crittersList) sum += StrengthOf(id);
  const float excess = sum - static_cast<float>(budget);
  if (excess == 0) return;

  float best = 100000;
  int choice = 0;
  for (const int id : crittersList) {
    // The excess is the same for every critter, so this ranks them by strength alone, and the
    // later of two equals wins. With strengths 4, 4 and 3 and a budget of 10, the sum is 1 over
    // and the 3 is removed.
    const float difference = StrengthOf(id) - std::abs(excess);
    if (difference > best) continue;
    best = difference;
    choice = id;
  }
  // Still 0 for an empty list, which is left as it is.
  if (choice == 0) return;
  if (excess > 0) {
    crittersList.erase(std::find(crittersList.begin(), crittersList.end(), choice));
  } else {
    crittersList.push_back(choice);
  }
}

float LayoutBuilder::StrengthOf(int id) const {
  for (const ZombiesData& enemy : enemies_) {
    if (enemy.ID == id) return enemy.ATK;
  }
  throw std::runtime_error("未找到此id== " + std::to_string(id));
}

}  // namespace game
