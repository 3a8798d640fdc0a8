#pragma once

#include "engine/scene/Resources.h"

namespace engine {

/// A clip from a .wav resource.
class Sound {
 public:
  static Asset<Sound> Read(const std::string& path);

  float Length() const;
};

}  // namespace engine
