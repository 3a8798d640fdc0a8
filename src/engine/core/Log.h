#pragma once

#include <string_view>

namespace engine {

/// Notes for developers, on standard error. No behaviour depends on them.
class Log {
 public:
  static void SetEnabled(bool enabled);
  static void Info(std::string_view message);
  static void Error(std::string_view message);
  /// Something that the player should hear of; printed even while the log is off.
  static void Notice(std::string_view message);
};

}  // namespace engine
