#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The whole file as bytes. Throws, naming the file and the cause, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// The whole file, which must be a regular file of at most `most` bytes. Never waits: a named pipe, a device,
/// a folder or a larger file throws std::runtime_error, saying what it is, without being read. Throws
/// std::system_error when the system will not read it.
std::string ReadRegularFile(const std::filesystem::path& file, size_t most);

/// Replaces the file, creating its folder. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Replaces the file so that a crash or a full disk at any moment leaves either all of the old content or
/// all of the new. The folder must exist. Throws when it cannot be written.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// The baked resource tree, found beside the running program.
std::filesystem::path ShippedResources();

}  // namespace engine
