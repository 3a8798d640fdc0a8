#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/data/SaveData.h"

namespace game {

/// The save file's layers: JSON, enciphered with the setting "save_key", as Base64. Failures throw.
struct IOHelper {
  static void CreateDirectory(const std::filesystem::path& path);
  static bool IsFileExists(const std::filesystem::path& path) { return is_regular_file(path); }
  static bool IsDirectoryExists(const std::filesystem::path& path) { return is_directory(path); }
  /// Writes a text as it is, without the cipher.
  static void CreateFile(const std::filesystem::path& fileName, std::string_view content);

  /// Replaces the file atomically and durably.
  static void SetData(const std::filesystem::path& fileName, const SaveData& data);
  /// Empty for an empty file. Anything but a regular file of at most 1 MiB is refused without being read.
  static std::optional<SaveData> GetData(const std::filesystem::path& fileName);

  static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
  static std::string RijndaelDecrypt(std::string_view base64, std::string_view key);

  static std::string SerializeObject(const SaveData& data);
  /// Throws, saying what is wrong and where, for a text that is not a record of the game.
  static SaveData DeserializeObject(std::string_view text);
};

}  // namespace game
