#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Quad.h"
#include "engine/render/View.h"

namespace engine {

class QuadBuffer;

/// What one view shows, gathered from the renderers and put into drawing order.
class DrawList {
 public:
  /// Quads with equal looks can share a draw call.
  struct QuadLook {
    const Texture* texture = nullptr;
    /// Only for a shader of its own.
    const Material* material = nullptr;
    bool fogged = true;

    static QuadLook Of(const Material& material, const Texture* texture);
    bool operator==(const QuadLook&) const = default;
  };

  /// One draw call: a part of a mesh, or else quads.
  struct Item {
    const Mesh::Part* part = nullptr;
    /// Whose part it is.
    const Asset<Mesh>* mesh = nullptr;
    const Material* material = nullptr;
    bool skinned = false;
    QuadLook look;
    /// Its quads, or the rows of its matrices.
    size_t first = 0;
    size_t count = 0;
    Bounds bounds;
    int order = 0;
    float distance = 0;
  };

  /// A mesh whose level is still to be chosen.
  struct Shown {
    const Asset<Mesh>& mesh;
    /// In place of the mesh's own, as far as they go.
    std::span<const Material> materials;
    float shareOfPicture;
  };

  explicit DrawList(const View& view) : view_(view) {}

  const View& Seen() const { return view_; }

  /// To be followed by the mesh's matrices.
  void BeginMesh(const Shown& shown, const Bounds& bounds, int order, bool skinned);
  void AddMatrix(const Mat4& meshToWorld);

  /// To be followed by the quads, in world space; those out of sight are dropped.
  void BeginQuads(const QuadLook& look, int order);
  void AddQuad(const Quad& quad);

  /// With the meshes taken to be `detail` times their size on screen.
  size_t TrianglesAt(float detail) const;
  /// Chooses the levels, sorts the items, and moves the quads into the buffer.
  void Finish(float detail, QuadBuffer& buffer);

  /// Front to back, and back to front.
  const std::vector<Item>& Solid() const { return solid_; }
  const std::vector<Item>& SeeThrough() const { return seeThrough_; }
  /// Three rows for each matrix, which lead to positions relative to the eye.
  std::span<const Vec4> Pose(const Item& item) const {
    return std::span(rows_).subspan(item.first, item.count);
  }

 private:
  void AddParts(const Shown& shown, Item item, float detail);
  /// Pieces of one body are drawn together where they look alike.
  void JoinBodies();
  bool SharesBody(const Item& one, const Item& other) const;

  View view_;
  Item open_;
  std::vector<std::pair<Shown, Item>> meshes_;
  std::vector<Item> solid_;
  std::vector<Item> seeThrough_;
  std::vector<Vec4> rows_;
  std::vector<Quad> quads_;
};

}  // namespace engine
