#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The texts of the resource "settings", by key.
class Settings {
 public:
  /// Throws for a key that the resource does not have.
  static const std::string& Get(const std::string& key);
  static void Set(const std::string& key, std::string value);
  /// Takes over the keys of a YAML file. Throws a ContentError for a malformed file or an unknown key; the
  /// message never shows a value.
  static void Override(const std::filesystem::path& file);
};

}  // namespace engine
