#pragma once

#include <vector>

#include "engine/core/PerRun.h"

namespace engine {

/// The components of one kind that drawing has to consider, in the order they joined.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& All() { return PerRun<Roster>().members_; }
  static void Join(T& member) { PerRun<Roster>().members_.push_back(&member); }
  static void Leave(T& member) { std::erase(PerRun<Roster>().members_, &member); }

 private:
  std::vector<T*> members_;
};

}  // namespace engine
