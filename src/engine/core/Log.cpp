/*
 * Writes notes to standard error behind one switch held per run, so each run starts with the log
 * on. Notice does not consult the switch.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct LogSwitch {
  bool enabled = true;
};

}  // namespace

void Log::SetEnabled(bool enabled) { PerRun<LogSwitch>().enabled = enabled; }

void Log::Info(std::string_view message) {
  if (PerRun<LogSwitch>().enabled) fmt::print(stderr, "log: {}\n", message);
}

void Log::Error(std::string_view message) {
  if (PerRun<LogSwitch>().enabled) fmt::print(stderr, "log error: {}\n", message);
}

void Log::Notice(std::string_view message) { fmt::print(stderr, "{}\n", message); }

}  // namespace engine
