#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace engine {

/// The components of one type that are running, in the order they began to.
template <class T>
class RunningList {
 public:
  static void Add(T& component) { PerRun<RunningList>().members_.push_back(component); }
  static void Remove(T& component) { std::erase(PerRun<RunningList>().members_, Ref<T>(component)); }
  static const std::vector<Ref<T>>& All() { return PerRun<RunningList>().members_; }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace engine
