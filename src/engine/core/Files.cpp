#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure is thrown with its name.
class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags)
      : file_(file), number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number_ < 0) Fail("cannot open ");
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  std::string ReadAll() {
    std::string bytes;
    char block[65536];
    while (const ssize_t count = read(number_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) Fail("cannot read ");
      if (count > 0) bytes.append(block, count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("cannot write ");
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Sync() {
    if (fsync(number_) != 0) Fail("cannot sync ");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), what + file_.string());
  }

  fs::path file_;
  int number_;
};

constexpr int kReplace = O_WRONLY | O_CREAT | O_TRUNC;

}  // namespace

std::string ReadFile(const fs::path& file) { return Descriptor(file, O_RDONLY).ReadAll(); }

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  Descriptor(file, kReplace).WriteAll(bytes);
}

void WriteFileDurably(const fs::path& file, std::string_view bytes) {
  const fs::path draft = fs::path(file) += ".tmp";
  try {
    Descriptor out(draft, kReplace);
    out.WriteAll(bytes);
    out.Sync();
    fs::rename(draft, file);
  } catch (...) {
    unlink(draft.c_str());
    throw;
  }
  Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path ShippedResources() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

}  // namespace engine
