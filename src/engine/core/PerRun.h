#pragma once

namespace engine {

namespace detail {
void AtEndOfRun(void (*release)());
/// Releases everything made by PerRun, the newest first.
void EndRun();
}  // namespace detail

/// The one T of this run: made at first use and destroyed with the Application. All changing global state
/// lives behind it, so that a process can boot the game more than once.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) [[unlikely]] {
    instance = new T();
    detail::AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace engine
