#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The whole file as bytes. Throws, naming the file and the cause, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces the file, creating its folder. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Replaces the file so that a crash or a full disk at any moment leaves either all of the old content or
/// all of the new. The folder must exist. Throws when it cannot be written.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// The baked resource tree, found beside the running program.
std::filesystem::path ShippedResources();

}  // namespace engine
