#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/core/Strings.h"

namespace game {

/// A comma-separated table: a header line, then one row a line with a unique first cell. There is no quoting.
/// Every fault is a ContentError with the table's file and the line.
class Table {
 public:
  /// `file` names the table in messages, such as "Datas/GunData.csv".
  Table(std::string file, std::string text);

  /// One record for each row. A column fills the member of its name; the others keep their initial values.
  template <class Record>
  std::vector<Record> Records() const {
    std::vector<Record> records(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
      const auto fill = [this, &row = rows_[i]](std::string_view column, auto& member) {
        const std::string* cell = Cell(row, column);
        if (cell && !Convert(*cell, member))
          Fail(row.line, "\"" + *cell + "\" is no value for " + std::string(column));
      };
      records[i].Columns(fill);
    }
    return records;
  }

  /// The first cell of a row.
  const std::string& KeyOf(size_t row) const { return rows_.at(row).cells.front(); }

 private:
  struct Row {
    int line;
    std::vector<std::string> cells;
  };

  template <class T>
  static bool Convert(const std::string& cell, T& member) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, std::string>) {
      value = cell;
    } else if constexpr (engine::NamedEnum<T>) {
      const std::optional<int> number = engine::ParseNumber<int>(cell);
      value = number ? static_cast<T>(*number) : engine::ParseEnum<T>(engine::Trim(cell));
    } else {
      value = engine::ParseNumber<T>(cell);
    }
    if (value) member = *value;
    return value.has_value();
  }

  void Check(const Row& row) const;
  const std::string* Cell(const Row& row, std::string_view column) const;
  [[noreturn]] void Fail(int line, const std::string& cause) const;

  std::string file_;
  std::vector<std::string> header_;
  std::vector<Row> rows_;
};

}  // namespace game
