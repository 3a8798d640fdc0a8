#pragma once

#include "game/core/CopyPool.h"

namespace game {

/// Copies of objects that keep state between uses, under their template's name.
class GameObjectPool final : public CopyPool<GameObjectPool> {
 public:
  /// A free copy, with every IReset on it reset, or else a new one. It is switched on.
  Copy CreateObject(const engine::AnyObject& go);
  /// Switches off every copy of the template of this name.
  void CollectAll(const std::string& key);
};

}  // namespace game
