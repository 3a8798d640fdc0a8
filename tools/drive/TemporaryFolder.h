/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it when the
 * object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace drive {

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "varnok-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so it needs a writable buffer, and `path_` can
    // be set only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
  }
  // A copy would delete the folder while the other object still uses it. Declaring this also keeps
  // the compiler from adding a move.
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code `remove_all` reports a failed deletion without throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace drive
