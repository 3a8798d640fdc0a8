#pragma once

#include "engine/net/Http.h"
#include "game/core/DateTime.h"

namespace game {

/// The network as the game sees it. With no address among the settings the game needs none, and is whole
/// offline.
struct Network {
  static bool IsReachable();
  /// The time page: two characters, then the milliseconds since 1970. Without a "time_server" the device's
  /// clock answers.
  static engine::Http::Reply RequestTime();
  /// The local time that such a page gives; empty for anything else, or for a time that cannot be now.
  static std::optional<DateTime> ParseTime(std::string_view page);
  /// A server's address from the settings, followed by `path`; empty when that setting is.
  static std::string AddressOf(const std::string& setting, std::string_view path);
};

}  // namespace game
