#pragma once

#include <deque>
#include <map>

#include "game/core/MonoSingleton.h"
#include "game/enemies/ZombiesBasic.h"

namespace game {

/// Spare enemy bodies by id, inactive, below its own object.
class ZombiesResourcesPool final : public MonoSingleton<ZombiesResourcesPool> {
 public:
  static ZombiesResourcesPool& Get() { return Instance(); }

  /// Makes a few of each kind that the player's next stage holds.
  void Buffer();
  /// Makes one when there is none; empty for an id without a template.
  engine::Ref<ZombiesBasic> GetZombiesObj(int id);
  void AddZombiesObj(int id, ZombiesBasic& zombie);
  void ObjClear();

 private:
  void BufferObj(int id);

  std::map<int, std::deque<engine::Ref<ZombiesBasic>>> zombiesObjDic;
};

}  // namespace game
