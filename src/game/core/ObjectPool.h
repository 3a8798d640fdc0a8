#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

/// Copies of short-lived objects by key. One that is switched off is free to be handed out again.
class ObjectPool final : public MonoSingleton<ObjectPool> {
 public:
  /// A free copy, still switched off, or else a new one without a parent. With `needCollet` it is switched
  /// off after `time` seconds.
  engine::Ref<engine::Object> CreateObject(const std::string& key, const engine::AnyObject& go, float time,
                                           bool needCollet);
  /// The same, placed and switched on, without a timed return.
  engine::Ref<engine::Object> CreateObject(const std::string& key, const engine::AnyObject& go,
                                           engine::Vec3 position, engine::Quat rotation);

  void CollectObject(const engine::Ref<engine::Object>& go);
  void CollectObject(const engine::Ref<engine::Object>& go, float delay);

  /// Destroys the copies.
  void Clear(const std::string& key);
  void ClearAll();

 private:
  engine::Ref<engine::Object> TakeFree(const std::string& key);
  engine::Routine CollectLater(engine::Ref<engine::Object> go, float delay);

  std::map<std::string, std::vector<engine::Ref<engine::Object>>> cache;
  int i = 0;
};

}  // namespace game
