/*
 * Turns comma-separated text into a header and rows of owned strings, checking each row as it is
 * read. The constructor does all the parsing, and a fault throws from Fail, so a finished table
 * has no row wider than its header. Cell relies on that when it looks up a column by name.
 */
#include "game/data/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/Errors.h"

namespace game {
namespace {

std::vector<std::string> CellsOf(std::string_view line) {
  const std::vector<std::string_view> cells = engine::Split(line, ',');
  return {cells.begin(), cells.end()};
}

}  // namespace

Table::Table(std::string file, std::string text) : file_(std::move(file)) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  std::erase(text, '\r');
  // These are views into text, so the byte order mark and carriage returns must go first; changing
  // text afterwards would invalidate them.
  const std::vector<std::string_view> lines = engine::Split(text, '\n');
  // A table without rows is no fault of its own, but one without a header is a file that was cut off.
  if (lines[0].empty()) Fail(1, text.empty() ? "the file is empty" : "the first line must name the columns");
  header_ = CellsOf(lines[0]);

  std::set<std::string> keys;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const Row& row = rows_.emplace_back(Row{static_cast<int>(i) + 1, CellsOf(lines[i])});
    if (!keys.insert(row.cells[0]).second)
      Fail(row.line, fmt::format("the key \"{}\" is used twice", row.cells[0]));
    Check(row);
  }
}

void Table::Check(const Row& row) const {
  if (row.cells.size() > header_.size()) {
    Fail(row.line, fmt::format("{} cells under {} columns", row.cells.size(), header_.size()));
  }
  std::set<std::string_view> columns;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    if (!columns.insert(header_[i]).second)
      Fail(row.line, fmt::format("the column \"{}\" is there twice", header_[i]));
  }
}

const std::string* Table::Cell(const Row& row, std::string_view column) const {
  // An unknown column gives header_.size(), which no row exceeds, so it yields null just like a
  // cell missing from a short row.
  const size_t index = std::find(header_.begin(), header_.end(), column) - header_.begin();
  return index < row.cells.size() ? &row.cells[index] : nullptr;
}

void Table::Fail(int line, const std::string& cause) const {
  throw engine::ContentError(fmt::format("{}:{}: {}", file_, line, cause));
}

}  // namespace game
