#pragma once

#include <map>

#include "forge/guns/Piece.h"
#include "forge/kit/Model.h"
#include "forge/kit/Sculpture.h"

namespace forge::guns {

/// Pieces put together and painted. Both sides share their texels, so paint only what suits both.
class Assembly {
 public:
  /// What moves as one.
  enum Group { kBody, kMagazine, kAction, kLid, kScope, kEyepiece };

  struct Finished {
    std::map<Group, Mesh> painted;
    /// Coloured by their vertices.
    std::map<Group, Mesh> glowing;
    Material material;
  };

  /// The group that all further work goes to.
  Assembly& On(Group group);
  /// A piece whose sides are alike.
  Assembly& Add(const Piece& piece, const Paint& paint);
  /// A piece on the left, and its image on the right.
  Assembly& Pair(const Piece& left, const Paint& paint);
  /// A piece without an image.
  Assembly& Lone(const Piece& piece, const Paint& paint);
  /// A piece that shines by itself.
  Assembly& Glow(const Piece& piece, int hex);

  // These show in the texture only, on the group's pieces so far.

  Assembly& Engrave(const Shape& region, float depth, const Paint& paint);
  Assembly& Emboss(const Shape& region, float height, const Paint& paint);
  Assembly& Stain(const Shape& region, const Paint& paint, float softness = 0);

  /// `closest` is the stretch of z that is seen from closest by, and gets the finest texels.
  Finished Finish(int textureSize, Span closest) const;

 private:
  struct Member {
    Mesh mesh;
    bool symmetric;
  };
  struct Work {
    Sculpture sculpture;
    std::vector<Member> members;
  };

  Assembly& Join(const Shape& shape, Member member, const Paint& paint);

  std::map<Group, Work> groups_;
  std::map<Group, Mesh> glowing_;
  Group group_ = kBody;
};

}  // namespace forge::guns
