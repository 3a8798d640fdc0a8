#pragma once

#include <array>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Quad.h"

namespace engine {

/// Flat quads that are drawn over the cameras' picture, in the order they were added.
class Overlay {
 public:
  struct Vertex {
    /// Pixels of the Screen.
    Vec2 position;
    /// (0, 0) is the texture's top left.
    Vec2 uv;
    Color color;
  };

  /// What is pointed to must last until the overlay has been drawn.
  struct Look {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// For a shader of its own.
    const Material* material = nullptr;
    bool additive = false;
    Rect clip{Vec2(0), Vec2(1e6f)};
  };

  /// Corners in order round the quad. Neighbours with the same look share a draw call.
  void Add(const Look& look, const std::array<Vertex, 4>& corners);
  /// Tells the renderer that an opaque picture is about to fill the screen, so that all before it can be
  /// skipped.
  void CoverAll();

 private:
  friend class Compositor;

  struct Batch {
    const Texture* texture;
    const Material* material;
    Rect clip;
    size_t first;
    size_t count = 0;

    bool LooksLike(const Batch& other) const {
      return texture == other.texture && material == other.material && clip.min == other.clip.min &&
             clip.max == other.clip.max;
    }
  };

  /// The batches in an order that paints the same picture and brings together those that look alike, so that
  /// they can share a draw call: each still comes after every one that it overlaps and looks different from.
  /// A great many keep their order.
  std::vector<size_t> DrawingOrder() const;
  /// Where the batch may change the picture.
  Rect AreaOf(const Batch& batch) const;

  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  bool coversAll_ = false;
};

}  // namespace engine
