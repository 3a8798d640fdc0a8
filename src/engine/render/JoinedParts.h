#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Parts that are drawn as one: the pieces of a body that bend with the same bones and look alike, such as a
/// trunk and the head and arms that it can lose. Each joined part is made at first use and kept while the
/// meshes that it comes from last.
class JoinedParts {
 public:
  struct Piece {
    const Mesh::Part* part;
    /// Whose part it is.
    const Asset<Mesh>* mesh;
  };

  /// The pieces in this order, as one part.
  const Mesh::Part& Of(std::span<const Piece> pieces);

 private:
  struct Joined {
    std::vector<std::weak_ptr<const Mesh>> meshes;
    Mesh::Part part;

    bool IsLeft() const;
  };

  std::map<std::vector<const Mesh::Part*>, Joined> joined_;
};

}  // namespace engine
