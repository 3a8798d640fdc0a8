/*
 * Hands out copies by template name, resetting a reused one while it is still to be switched on; a
 * new copy skips the reset.
 */
#include "game/core/GameObjectPool.h"

#include "game/core/IReset.h"

namespace game {
namespace {

void Reset(const engine::Object& used) {
  for (const auto& component : used.Components()) {
    if (auto* resettable = dynamic_cast<IReset*>(component.get())) resettable->ResetStatus();
  }
}

}  // namespace

GameObjectPool::Copy GameObjectPool::CreateObject(const engine::AnyObject& go) {
  Copy copy = FirstFree(go->Name());
  if (copy) {
    Reset(*copy);
  } else {
    copy = AddCopy(go->Name(), go);
  }
  copy->SetActive(true);
  return copy;
}

void GameObjectPool::CollectAll(const std::string& key) {
  // The loop walks its own copy of the list, independent of the pool's while CollectObject runs.
  for (const Copy& copy : std::vector(CopiesOf(key))) CollectObject(copy);
}

}  // namespace game
