#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void TooLarge(size_t most) {
  throw std::runtime_error(fmt::format("it is larger than {} bytes", most));
}

/// An open file whose every failure is thrown with its name.
class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags)
      : file_(file), number_(open(file.c_str(), flags | O_CLOEXEC, 0644)) {
    if (number_ < 0) Fail("cannot open ");
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(number_); }

  /// Throws when there are more than `most` bytes.
  std::string ReadAll(size_t most = std::string().max_size()) {
    std::string bytes;
    char block[65536];
    while (const ssize_t count = read(number_, block, sizeof block)) {
      if (count < 0 && errno != EINTR) Fail("cannot read ");
      if (count > 0) bytes.append(block, count);
      if (bytes.size() > most) TooLarge(most);
    }
    return bytes;
  }

  struct stat Status() const {
    struct stat status {};
    if (fstat(number_, &status) != 0) Fail("cannot examine ");
    return status;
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

const char* KindOf(mode_t type) {
  if (S_ISDIR(type)) return "a folder";
  if (S_ISFIFO(type)) return "a named pipe";
  if (S_ISSOCK(type)) return "a socket";
  if (S_ISCHR(type) || S_ISBLK(type)) return "a device";
  return "not a regular file";
}

/// Throws unless the entry is a regular file of at most `most` bytes.
void CheckRegular(const struct stat& status, size_t most) {
  if (!S_ISREG(status.st_mode)) throw std::runtime_error(fmt::format("it is {}", KindOf(status.st_mode)));
  if (static_cast<size_t>(status.st_size) > most) TooLarge(most);
}

}  // namespace

std::string ReadFile(const fs::path& file) { return Descriptor(file, O_RDONLY).ReadAll(); }

std::string ReadRegularFile(const fs::path& file, size_t most) {
  // Looked at before opening, since opening a socket fails and opening a pipe waits for a writer; and again
  // once open, without waiting, in case the entry was replaced in between.
  struct stat status {};
  if (stat(file.c_str(), &status) == 0) CheckRegular(status, most);
  Descriptor in(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  CheckRegular(in.Status(), most);
  return in.ReadAll(most);
}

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
