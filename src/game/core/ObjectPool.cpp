/*
 * Reuses a free copy under the caller's key or adds one, then either schedules its return or
 * places it and switches it on.
 */
#include "game/core/ObjectPool.h"

#include "engine/core/Log.h"

namespace game {

ObjectPool::Copy ObjectPool::CreateObject(const std::string& key, const engine::AnyObject& go, float time,
                                          bool needCollet) {
  Copy copy = FirstFree(key);
  if (!copy) copy = AddCopy(key, go);
  if (needCollet) CollectObject(copy, time);
  return copy;
}

ObjectPool::Copy ObjectPool::CreateObject(const std::string& key, const engine::AnyObject& go,
                                          engine::Vec3 position, engine::Quat rotation) {
  // Tested before the call below adds the copy; the count covers only this overload.
  if (!FirstFree(key)) engine::Log::Info("实例化物体数量：" + std::to_string(i++));
  Copy copy = CreateObject(key, go, 0, false);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  // Last, so the object is already in place when it becomes active.
  copy->SetActive(true);
  return copy;
}

}  // namespace game
