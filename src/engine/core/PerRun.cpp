#include "engine/core/PerRun.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void EndRun() {
  // A destructor may bring another instance back to life, which then goes too.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace engine::detail
