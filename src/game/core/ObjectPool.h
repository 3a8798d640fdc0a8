#pragma once

#include "game/core/CopyPool.h"

namespace game {

/// Copies of short-lived objects, under keys of their users' choosing.
class ObjectPool final : public CopyPool<ObjectPool> {
 public:
  /// A free copy, still switched off, or else a new one without a parent. With `needCollet` it is switched
  /// off after `time` seconds.
  Copy CreateObject(const std::string& key, const engine::AnyObject& go, float time, bool needCollet);
  /// The same, placed and switched on, without a timed return.
  Copy CreateObject(const std::string& key, const engine::AnyObject& go, engine::Vec3 position,
                    engine::Quat rotation);

 private:
  int i = 0;
};

}  // namespace game
