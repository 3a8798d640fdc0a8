#pragma once

#include <functional>
#include <string>

#include "forge/kit/Pose.h"

namespace forge::kit {

/// An animation, as evenly spaced poses from its start to its end.
struct Clip {
  enum Playback { kOnce, kLoop };
  /// Poses a skeleton at rest for a `phase` from 0 at the clip's start to 1 at its end.
  using Motion = std::function<void(Pose& pose, float phase)>;

  std::string name;
  float seconds;
  Playback playback;
  /// For each moment, every bone.
  std::vector<std::vector<Pose::Local>> frames;

  static Clip Record(std::string name, float seconds, Playback playback, const Skeleton& skeleton,
                     const Motion& motion, float framesPerSecond = 30);
};

/// Values at rising times, eased from each to the next and held beyond the ends. T needs +, - and * float.
template <class T>
class Keys {
 public:
  struct Key {
    float time;
    T value;
  };

  Keys(std::initializer_list<Key> keys) : keys_(keys) {}

  T operator()(float time) const {
    for (size_t i = 1; i < keys_.size(); ++i) {
      const Key &from = keys_[i - 1], &to = keys_[i];
      if (time < to.time) return Lerp(from.value, to.value, Ramp(from.time, to.time, time));
    }
    return keys_.back().value;
  }

 private:
  std::vector<Key> keys_;
};

/// A sine that goes round once as `phase` goes from 0 to 1.
inline float Wave(float phase) { return std::sin(2 * kPi * phase); }
/// Rises from 0 at `from` to 1 at `peak`, and falls back by `to`.
inline float Pulse(float from, float peak, float to, float time) {
  return Ramp(from, peak, time) * Ramp(to, peak, time);
}

}  // namespace forge::kit
