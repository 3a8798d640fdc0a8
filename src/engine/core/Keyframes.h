#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Values at rising times, joined by straight lines and held beyond both ends.
template <class T>
struct Keyframes {
  struct Key {
    float time;
    T value;
  };
  std::vector<Key> keys;

  Keyframes() = default;
  Keyframes(T constant) : keys{{0, constant}} {}

  T At(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key &from = keys[i - 1], &to = keys[i];
      if (time < to.time) return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
  }
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

}  // namespace engine
