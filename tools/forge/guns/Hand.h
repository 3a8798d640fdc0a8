#pragma once

#include "engine/core/Picture.h"
#include "forge/guns/Piece.h"

namespace forge::guns {

/// A gloved hand and its sleeve, sculpted round what it holds, whose middle is the origin.
struct Hand {
  enum Hold {
    /// An upright grip, with a finger on the trigger.
    kGrip,
    /// A fore-end along z, from below.
    kCradle,
    /// The other hand, round a pistol's grip.
    kCup,
  };
  enum Side { kRightSide, kLeftSide };

  /// All hands share one texture, and are made once, when the first is asked for.
  static Hand Holding(Hold hold, Side side);
  static const engine::Picture& Texture();

  /// The mesh about the wrist, bending there between these two bones.
  Mesh Skin(int forearmBone, int handBone) const;

  Mesh mesh;
  Vec3 wrist;
  /// The direction of the forearm.
  Vec3 toElbow;
};

}  // namespace forge::guns
