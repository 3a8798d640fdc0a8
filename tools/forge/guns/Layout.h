#pragma once

#include <string>
#include <vector>

#include "forge/guns/Place.h"

namespace forge::guns {

/// What the game expects of one gun's template: names, timings and the pose that it will give it.
struct Layout {
  static Layout Of(int id);

  std::string ModelPath() const;
  /// The path of the object that carries the gun.
  std::string GunPath() const;

  int id;
  /// The default layout, whose right hand is Constant::RightHand; the others have Constant::NewRightHand.
  bool isDefault;
  std::string gunBone;
  /// The names of the gun's meshes: two for a pair.
  std::vector<std::string> meshes;
  float interval, reloadSeconds;
  bool automatic;
  /// Whether the parameter "Reload1" is set while shells are loaded.
  bool flagsShellReload;
  /// Under the camera, in its units.
  Place pose;
};

inline constexpr char kSecondGunBone[] = "Bone001(mirrored)";
inline constexpr char kBarrelsBone[] = "Bone006";

}  // namespace forge::guns
