#pragma once

#include <string_view>

/// Calls `visitor("name", name)` for each of the members, in order.
#define VISIT_FIELDS(visitor, ...) ::engine::detail::VisitFields(visitor, #__VA_ARGS__, __VA_ARGS__)

namespace engine::detail {

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Members>
void VisitFields(Visitor& visitor, std::string_view names, Members&... members) {
  (visitor(TakeName(names), members), ...);
}

}  // namespace engine::detail
