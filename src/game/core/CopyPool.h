#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

/// What the two pools share: copies by key, of which one that is switched off is free to be handed out again.
/// T is the deriving class.
template <class T>
class CopyPool : public MonoSingleton<T> {
 public:
  using Copy = engine::Ref<engine::Object>;

  void CollectObject(const Copy& go) {
    if (go) go->SetActive(false);
  }
  void CollectObject(const Copy& go, float delay) { this->Run(CollectLater(go, delay)); }

  /// Destroys the copies.
  void Clear(const std::string& key) {
    for (const Copy& copy : CopiesOf(key)) copy->Destroy();
    cache.erase(key);
  }
  void ClearAll() {
    while (!cache.empty()) Clear(std::string(cache.begin()->first));
  }

 protected:
  /// Without those that went with a scene.
  std::vector<Copy>& CopiesOf(const std::string& key) {
    std::vector<Copy>& copies = cache[key];
    std::erase(copies, nullptr);
    return copies;
  }
  Copy FirstFree(const std::string& key) {
    for (const Copy& copy : CopiesOf(key)) {
      if (!copy->IsActive()) return copy;
    }
    return {};
  }
  Copy AddCopy(const std::string& key, const engine::AnyObject& go) {
    Copy copy = go->Clone();
    cache[key].push_back(copy);
    return copy;
  }

 private:
  engine::Routine CollectLater(Copy go, float delay) {
    co_await engine::Seconds(delay);
    CollectObject(go);
  }

  std::map<std::string, std::vector<Copy>> cache;
};

}  // namespace game
