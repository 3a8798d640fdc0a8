#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Keyed motion of objects that are found by name.
struct Clip {
  struct Track {
    enum class Property { Position, Rotation, Scale };

    std::string node;
    Property property = Property::Position;
    bool stepped = false;
    std::vector<float> times;
    /// Local values; a rotation is x, y, z, w.
    std::vector<Vec4> values;
  };

  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
};

}  // namespace engine
