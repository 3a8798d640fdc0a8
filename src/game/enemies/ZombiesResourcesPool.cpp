/*
 * Keeps inactive enemy bodies ready, so that a spawn can reuse one instead of cloning it. Buffer
 * fills the store ahead of a stage, GetZombiesObj takes from the front, and dead enemies come back
 * at the end through AddZombiesObj.
 */
#include "game/enemies/ZombiesResourcesPool.h"

#include <set>

#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::Ref;

constexpr int kSparesOfEachKind = 5;

}  // namespace

void ZombiesResourcesPool::Buffer() {
  const Class::ListLevelData* stage = Hub().Get().Find(Save().wave + 1);
  if (!stage) return;
  std::set<int> seen;
  for (const Class::waveData& wave : stage->waveDatas) {
    for (const int id : wave.zombiesIdList) {
      // An id listed as 3, 3, 7 across the waves gives five bodies of 3 and five of 7, not
      // fifteen.
      if (!seen.insert(id).second) continue;
      for (int i = 0; i < kSparesOfEachKind; ++i) BufferObj(id);
    }
  }
}

Ref<ZombiesBasic> ZombiesResourcesPool::GetZombiesObj(int id) {
  auto& spares = zombiesObjDic[id];
  // BufferObj adds to this same deque, and the reference stays valid because a std::map does not
  // move its entries. The second test catches an id without a template.
  if (spares.empty()) BufferObj(id);
  if (spares.empty()) return {};
  Ref<ZombiesBasic> zombie = spares.front();
  spares.pop_front();
  return zombie;
}

void ZombiesResourcesPool::BufferObj(int id) {
  const Ref<engine::Object> original = ResourceMananger::GetEnemyObj(id);
  if (!original) return;
  const Ref<ZombiesBasic> zombie = original->Clone(Owner())->Get<ZombiesBasic>();
  zombie->EnemyId = id;
  zombie->ActiveGetComment();
  AddZombiesObj(id, *zombie);
}

// Add a body once per use, or two callers could be given the same one.
void ZombiesResourcesPool::AddZombiesObj(int id, ZombiesBasic& zombie) {
  engine::Object& object = zombie.Owner();
  object.SetActive(false);
  object.SetParent(Owner(), engine::Keep::LocalPose);
  object.SetLocalPosition({});
  zombiesObjDic[id].push_back(zombie);
}

void ZombiesResourcesPool::ObjClear() {
  // The references go first, so that none is left to a destroyed body.
  zombiesObjDic.clear();
  for (const Ref<engine::Object>& spare : Owner().Children()) spare->Destroy();
}

}  // namespace game
