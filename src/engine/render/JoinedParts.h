#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Parts that are drawn as one: the pieces of a body that bend with the same bones and look alike, such as a
/// trunk and the head and arms that it can lose. Each joined part is made at first use and kept while the
/// meshes that it comes from last and it has been asked for lately: each piece picks its level of detail
/// for itself, and a body can lose limbs, so that the pieces of the same meshes come together in a great
/// many ways over a long game, which would otherwise all be kept.
class JoinedParts {
 public:
  /// Unscaled seconds after its last use that a joined part is dropped.
  static constexpr float kKeptUnusedSeconds = 10;

  struct Piece {
    const Mesh::Part* part;
    /// Whose part it is.
    const Asset<Mesh>* mesh;
  };

  /// The pieces in this order, as one part, at this unscaled time.
  const Mesh::Part& Of(std::span<const Piece> pieces, float now);
  /// The joined parts that are kept.
  size_t Count() const { return joined_.size(); }

 private:
  struct Joined {
    std::vector<std::weak_ptr<const Mesh>> meshes;
    Mesh::Part part;
    float lastUsed = 0;

    bool IsLeft() const;
  };

  std::map<std::vector<const Mesh::Part*>, Joined> joined_;
};

}  // namespace engine
