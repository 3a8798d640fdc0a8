#pragma once

#include <filesystem>

#include "game/services/Services.h"

namespace game {

/// Where the local services put their events: a file of JSON lines in the data directory, whose oldest lines
/// give way when it is full.
struct EventJournal {
  static constexpr size_t kMaxBytes = size_t{256} * 1024;

  static std::filesystem::path File();
  /// An event that cannot be written is dropped.
  static void Add(const std::string& service, const std::string& event, const EventPairs& parameters);
};

}  // namespace game
