#pragma once

#include "forge/fields/baking/Lighting.h"

namespace forge::fields {

/// A texture on which every face has texels of its own, with its paint and its light baked into them.
/// Where a solid face's texels are see-through, the fog's colour is meant to show.
class Page {
 public:
  /// `padding` is the texels round each face, which mipmaps need.
  Page(int width, int padding) : width_(width), padding_(padding) {}

  /// `density` is texels to a unit, along the face's two axes. The face must outlive the page.
  void Add(const Face& face, Vec2 density);
  /// After this, `Mapped` works.
  engine::Picture Paint(const Lighting& lighting, const Weather& weather);
  /// The triangles of the faces that are `wanted`, with their texture coordinates, the farthest first.
  Mesh Mapped(const std::function<bool(const Face&)>& wanted) const;

 private:
  struct Chart {
    const Face* face;
    /// The first and last texels' centres lie on the face's edges, so filtering stays inside the chart.
    glm::ivec2 texels;
    glm::ivec2 corner;
  };

  void Pack();
  void Paint(const Chart& chart, const Lighting& lighting, const Weather& weather,
             engine::Picture& picture) const;

  int width_, padding_, height_ = 0;
  std::vector<Chart> charts_;
};

}  // namespace forge::fields
