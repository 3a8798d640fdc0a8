#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace game {

struct AssetManager {
  /// A missing resource is logged and is a ContentError: the game asks only for what it ships, and would
  /// otherwise go on without a panel, an enemy or a sound, and say nothing.
  template <class T>
  static engine::Asset<T> LoadAssetsFormResource(const std::string& path) {
    engine::Asset<T> asset = engine::Resources::Load<T>(path);
    if (!asset) engine::Log::Error("Assets file path not be found in Resources: " + path);
    return asset ? asset : engine::Resources::Require<T>(path);
  }
};

}  // namespace game
