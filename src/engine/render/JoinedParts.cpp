#include "engine/render/JoinedParts.h"

#include <algorithm>

namespace engine {

bool JoinedParts::Joined::IsLeft() const {
  return std::ranges::any_of(meshes, [](const std::weak_ptr<const Mesh>& mesh) { return mesh.expired(); });
}

const Mesh::Part& JoinedParts::Of(std::span<const Piece> pieces, float now) {
  std::vector<const Mesh::Part*> key;
  for (const Piece& piece : pieces) key.push_back(piece.part);
  // A mesh that is gone may have left its address to a new one.
  if (const auto found = joined_.find(key); found != joined_.end() && !found->second.IsLeft()) {
    found->second.lastUsed = now;
    return found->second.part;
  }
  // Only a new join looks through the rest, and those come seldom once a battle has settled.
  std::erase_if(joined_, [now](const auto& entry) {
    return entry.second.IsLeft() || now - entry.second.lastUsed > kKeptUnusedSeconds;
  });

  Joined& joined = joined_[key];
  joined.lastUsed = now;
  for (const Piece& piece : pieces) {
    joined.meshes.emplace_back(*piece.mesh);
    const auto first = static_cast<uint32_t>(joined.part.vertices.size());
    joined.part.vertices.insert(joined.part.vertices.end(), piece.part->vertices.begin(),
                                piece.part->vertices.end());
    for (const uint32_t index : piece.part->indices) joined.part.indices.push_back(first + index);
  }
  return joined.part;
}

}  // namespace engine
