#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

#include "engine/core/FieldList.h"

namespace game {

/// The base of every table record. A record has a member for each column and lists them in `Columns`.
struct DataModel {
  /// A generic copy that no record has; `Clone` copies them.
  [[noreturn]] void Copy() const { throw std::logic_error("a table record has no generic copy"); }
};

/// Rows are shared and read-only; code that changes one works on a copy.
struct Clone {
  template <std::derived_from<DataModel> Record>
  static Record DeepCopyNew(const Record& source) {
    return source;
  }
};

}  // namespace game
