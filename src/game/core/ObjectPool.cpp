#include "game/core/ObjectPool.h"

namespace game {

using engine::Object;
using engine::Ref;

Ref<Object> ObjectPool::CreateObject(const std::string& key, const engine::AnyObject& go, float time,
                                     bool needCollet) {
  Ref<Object> copy = TakeFree(key);
  if (!copy) {
    copy = go->Clone();
    cache[key].push_back(copy);
  }
  if (needCollet) CollectObject(copy, time);
  return copy;
}

Ref<Object> ObjectPool::CreateObject(const std::string& key, const engine::AnyObject& go,
                                     engine::Vec3 position, engine::Quat rotation) {
  if (!TakeFree(key)) engine::Log::Info("实例化物体数量：" + std::to_string(i++));
  Ref<Object> copy = CreateObject(key, go, 0, false);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  copy->SetActive(true);
  return copy;
}

void ObjectPool::CollectObject(const Ref<Object>& go) {
  if (go) go->SetActive(false);
}

void ObjectPool::CollectObject(const Ref<Object>& go, float delay) { Run(CollectLater(go, delay)); }

void ObjectPool::Clear(const std::string& key) {
  for (const Ref<Object>& copy : cache[key]) {
    if (copy) copy->Destroy();
  }
  cache.erase(key);
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(std::string(cache.begin()->first));
}

Ref<Object> ObjectPool::TakeFree(const std::string& key) {
  std::vector<Ref<Object>>& copies = cache[key];
  std::erase(copies, nullptr);
  for (const Ref<Object>& copy : copies) {
    if (!copy->IsActive()) return copy;
  }
  return {};
}

engine::Routine ObjectPool::CollectLater(Ref<Object> go, float delay) {
  co_await engine::Seconds(delay);
  CollectObject(go);
}

}  // namespace game
