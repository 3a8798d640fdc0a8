#pragma once

#include <string>
#include <vector>

#include "forge/guns/Place.h"

namespace forge::guns {

/// What the game expects of one gun's template: names, timings and the pose that it will give it.
struct Layout {
  static Layout Of(int id);

  std::string ModelPath() const;
  /// The path of the object that carries the first gun.
  std::string GunPath() const;
  bool IsPair() const { return barrels.size() > 1; }

  int id;
  /// The default layout, whose right hand is Constant::RightHand; the others have Constant::NewRightHand.
  bool isDefault;
  /// For each gun, the path of the object that holds its muzzle effects, and the name of its mesh.
  std::vector<std::string> barrels;
  std::vector<std::string> meshes;
  float interval, reloadSeconds;
  bool automatic;
  /// Whether the parameter "Reload1" is set while shells are loaded.
  bool flagsShellReload;
  /// Under the camera, in its units.
  Place pose;
};

}  // namespace forge::guns
