/*
 * Gives the game its data directory, lasting identifiers, a network check, the browser and
 * vibration. Open has to set the directory before an identifier is first asked for, because
 * KeptIdentifier reads and writes its file there. Most failures end in a fallback or a false
 * result rather than an exception, so that the game can go on without the feature.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Storage {
  fs::path directory;
  std::map<std::string, std::string> identifiers;
};

/// The first device that can rumble, if the game is on a screen and there is one.
class Vibrator {
 public:
  Vibrator() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    started_ = true;
    if (SDL_NumHaptics() > 0) device_ = SDL_HapticOpen(0);
    if (device_) SDL_HapticRumbleInit(device_);
  }
  Vibrator(const Vibrator&) = delete;
  ~Vibrator() {
    // If SDL has already shut the subsystem down, the device handle is no longer valid and must
    // not be closed again.
    if (!started_ || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (device_) SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Rumble(int milliseconds) {
    if (device_) SDL_HapticRumblePlay(device_, kStrength, milliseconds);
  }

 private:
  static constexpr float kStrength = 0.75f;

  bool started_ = false;
  SDL_Haptic* device_ = nullptr;
};

/// A version 4 UUID: x is any hexadecimal digit, y one of 8 to b.
constexpr std::string_view kIdentifierPattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";

std::string NewIdentifier() {
  // Not the game's generator: two players with one seed must still differ.
  std::random_device entropy;
  // The hyphens and the 4 stay as they are, and only x and y are replaced. Since 16 and 4 divide
  // the range of the random numbers evenly, all digits are equally likely.
  std::string identifier(kIdentifierPattern);
  for (char& c : identifier) {
    if (c == 'x') c = "0123456789abcdef"[entropy() % 16];
    if (c == 'y') c = "89ab"[entropy() % 4];
  }
  return identifier;
}

// Compares length, hyphens and hexadecimal digits, but not the version digit. Upper case passes; a
// trailing line break does not.
bool IsIdentifier(std::string_view text) {
  return std::ranges::equal(text, kIdentifierPattern, [](unsigned char c, char wanted) {
    return wanted == '-' ? c == '-' : std::isxdigit(c) != 0;
  });
}

std::string KeptIdentifier(const std::string& name) {
  // The name is both the key in memory and the file name. Being a reference, each assignment below
  // also fills the entry, so later calls return before touching the disk.
  std::string& identifier = PerRun<Storage>().identifiers[name];
  if (!identifier.empty()) return identifier;
  const fs::path file = Device::DataDirectory() / name;
  // Made before the file is touched, so that there is an identifier to return even when reading or
  // writing fails.
  identifier = NewIdentifier();
  try {
    const std::string kept = fs::exists(file) ? ReadFile(file) : "";
    // An absent, empty or malformed file falls through and is overwritten with the new identifier.
    if (IsIdentifier(kept)) return identifier = kept;
    WriteFileDurably(file, identifier);
  } catch (const std::system_error& error) {
    Log::Error(fmt::format("{}; the identifier lasts for this run only", error.what()));
  }
  return identifier;
}

fs::path HomeDirectory() {
  // An empty HOME counts as unset. The user database comes next, and the current directory is the
  // last resort.
  if (const char* home = getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? fs::path(user->pw_dir) : fs::current_path();
}

// The scheme must be in lower case. Spaces and control characters are refused anywhere in the
// address.
bool IsWebAddress(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || std::iscntrl(c); });
}

}  // namespace

void Device::Open(const fs::path& dataDirectory) {
  PerRun<Storage>().directory = dataDirectory;
  // A directory that cannot be made is reported by whoever first writes to it; the game still runs.
  std::error_code ignored;
  fs::create_directories(dataDirectory, ignored);
}

const fs::path& Device::DataDirectory() { return PerRun<Storage>().directory; }

fs::path Device::DefaultDataDirectory(const std::string& program) {
  const char* base = getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is ignored. With "/data" and the program "game" the result
  // is "/data/game".
  return (base && fs::path(base).is_absolute() ? fs::path(base) : HomeDirectory() / ".local/share") / program;
}

std::string Device::Identifier() { return KeptIdentifier("device-id"); }

std::string Device::AdvertisingIdentifier() { return KeptIdentifier("advertising-id"); }

bool Device::HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // Comparing all three flags at once demands the first two and rules out the third: a loopback
    // interface that is up and running still fails. It says nothing about whether the internet can
    // be reached.
    found = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  }
  freeifaddrs(interfaces);
  return found;
}

bool Device::OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) return false;

  // The browser must neither read the game's input nor write into its output.
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // Opened for both reading and writing, so that one mode suits all three streams.
    posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
  }
  // The argument list wants writable characters, hence the copies. The address is a single
  // argument, so characters such as & or ; in it have no special meaning.
  std::string program = "xdg-open", argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Success means only that the program was started, not that a browser showed the address.
  const bool started = posix_spawnp(&child, program.c_str(), &streams, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&streams);

  // It may run for as long as the browser does.
  if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return started;
}

void Device::Vibrate(int milliseconds) {
  // SDL takes the length as an unsigned number, so -1 would turn into its value for an endless
  // rumble.
  if (milliseconds > 0) PerRun<Vibrator>().Rumble(milliseconds);
}

}  // namespace engine
