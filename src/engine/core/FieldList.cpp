/*
 * Cuts one name per call from the front of the caller's view, skipping commas and spaces.
 */
#include "engine/core/FieldList.h"

namespace engine::detail {

std::string_view TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace engine::detail
