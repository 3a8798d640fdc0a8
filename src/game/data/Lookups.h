#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "game/data/MyGame.h"

// Each lookup gives the first row that matches. A miss is logged and gives no row.
namespace game {

/// A table's row, or none; using none throws. The row that a lookup missed is one that the code relies on
/// when it uses it, so its absence is a fault of the table's file.
template <class Record>
class Row {
 public:
  Row(const Record* record = nullptr) : record_(record) {}
  /// What a lookup gives when the table lacks the row, such as "whose ID is 7".
  static Row Missing(std::string wanted) {
    Row row;
    row.wanted_ = std::move(wanted);
    return row;
  }

  explicit operator bool() const { return record_ != nullptr; }
  const Record& operator*() const { return *operator->(); }
  const Record* operator->() const {
    if (record_) return record_;
    const std::string table = engine::TypeName(typeid(Record));
    if (!wanted_) throw std::out_of_range("the table " + table + " has no such row");
    throw engine::ContentError(TableFile(table) + " has no row" + (wanted_->empty() ? "" : " ") + *wanted_);
  }
  bool operator==(const Row& other) const { return record_ == other.record_; }

 private:
  const Record* record_;
  /// Set when a lookup missed.
  std::optional<std::string> wanted_;
};

struct ZombiesDataMananger {
  static Row<ZombiesData> GetHerdData(int id);
  static Row<ZombiesData> GetHerdData(DBEnemy id);
  /// The stage's scene type; 1 for a stage without a row.
  static int GetWaveTYpe(int index);
  static Row<WaveDataStage> GetWaveData(int index);
  /// Replaces every stage's `Wave` by its `WaveB`.
  static void WaveDataStageInstance();
};

struct GunDataManager {
  static Row<GunData> GetGunInfo(int id);
};

struct DamageDataManager {
  static Row<DamageData> GetDamageInfo(WeaponType weapon);
};

struct DiffDataManager {
  static Row<DiffData> GetDiffInfo(int id);
};

struct ExpDataManager {
  static Row<ExpData> GetExpInfo(int id);
};

struct TipsDataManager {
  static Row<TipsData> GetTipsData(int id);
};

struct StageSpriteDataManager {
  static Row<StageSpriteData> GetStageSpriteInfo(int id);
};

struct PlayerDataManager {
  static Row<PlayerData> GetPlayerInfo();
};

struct PrizeDataManager {
  static Row<PrizeData> GetPrizeInfo(int id);
};

struct SignInDataManager {
  static Row<SignInData> GetSignInInfo(int id);
};

struct SkillDataManager {
  static Row<SkillData> GetSkillInfo(int id);
  static Row<SkillData> GetSkillInfo(SkillType skillType);
};

struct CountryDataManager {
  static Row<CountryData> GetCountryData(const std::string& code);
};

struct LanguageDataManager {
  static Row<LanguageData> GetLanguageInfo(int id);
  /// The rows of one group, in table order.
  static std::vector<Row<LanguageData>> Group(std::string_view panel);
};

}  // namespace game
