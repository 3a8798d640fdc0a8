#pragma once

#include <optional>
#include <string>

#include "forge/guns/Assembly.h"
#include "forge/guns/Hand.h"
#include "forge/guns/Place.h"

namespace forge::guns {

/// A gun's pieces and how it is handled. Most of the handling is filled in by the fittings that it concerns.
struct Gun : Assembly {
  /// How the group kAction moves.
  enum class Action { kSlide, kCarrier, kBolt, kPump, kSpin, kBurner, kLauncher };
  /// What the group kMagazine is: a box or drum, one with a belt under the group kLid, a shell, a rocket.
  enum class Feed { kMagazine, kBelt, kShells, kRocket };

  Action action = Action::kCarrier;
  /// How far back the action goes, and where a hand takes hold of it.
  float travel = 4;
  Vec3 handle;

  Feed feed = Feed::kMagazine;
  /// The sounds of its magazine are "Audio/Guns/<this>MagazineOut" and "...In".
  std::string magazineSound = "Rifle";
  /// Where the magazine enters, the way that it leaves, and where the hand holds it.
  Vec3 well, wayOut{0, -1, 0}, magazineHold;
  Vec3 lidHinge;

  Place rightHand, leftHand;
  Hand::Hold leftHold = Hand::kCradle;

  /// As seen from the eye.
  Place hip{{16.5f, -12, 40}, {-1.6f, -6, 0}};
  /// The middle of the rear sight, and how far from it the eye is when aiming.
  Vec3 sight;
  float eyeRelief = 20;
  bool scoped = false;
  /// 1 for a rifle.
  float kick = 1;

  Vec3 muzzle;
  /// Several barrels stand this far round the axis.
  float barrelCircle = 0;
  float flashSize = 1;
  Vec3 ejectionPort{1.5f, 1, 6};
  /// How far shots stray in a long burst: 1 for a rifle.
  float spread = 1;
};

}  // namespace forge::guns
