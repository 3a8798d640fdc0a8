#pragma once

#include <map>

#include "engine/core/Errors.h"
#include "game/core/MonoSingleton.h"
#include "game/data/Table.h"

namespace game {

/// The file of the table that is named after a record, as messages give it.
std::string TableFile(std::string_view name);

/// Loads the tables under "Datas/".
class DataManager final : public MonoSingleton<DataManager> {
 public:
  /// Throws a ContentError for a missing or malformed table.
  Table LoadData(const std::string& name) const;

  /// Appends the rows of the table that is named after the record.
  template <class Record>
  void CreateData(std::vector<Record>& list) const {
    for (Record& record : LoadData(engine::TypeName(typeid(Record))).Records<Record>())
      list.push_back(std::move(record));
  }

  /// The same, under the rows' keys.
  template <class Record>
  void CreateData(std::map<std::string, Record>& map) const {
    const Table table = LoadData(engine::TypeName(typeid(Record)));
    size_t row = 0;
    for (Record& record : table.Records<Record>()) map[table.KeyOf(row++)] = std::move(record);
  }

 private:
  /// It has no state, so it need not outlast its scene.
  void Created() override {}
};

}  // namespace game
