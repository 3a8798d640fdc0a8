#pragma once

#include <type_traits>

#include "engine/core/PerRun.h"

namespace game {

/// The base of a plain object that exists once. T is the deriving class; it keeps its constructor private and
/// befriends this one.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static_assert(!std::is_default_constructible_v<T>, "必须含有私有无参构造函数");
    return engine::PerRun<Holder>().instance;
  }

 private:
  struct Holder {
    T instance;
  };
};

}  // namespace game
