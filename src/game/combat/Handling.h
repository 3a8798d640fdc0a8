#pragma once

#include "engine/core/Math.h"
#include "game/data/WeaponType.h"

namespace game {

/// How a gun sits before the camera, and how it bucks.
struct Handling {
  static const Handling& Of(WeaponType type);

  /// Factors of the spread curves.
  float xcode = 0, ycode = 0;
  /// A shot's roll of the camera, and its field of view zoomed and from the hip.
  float targetA = 0, targetB = 0, targetC = 0;
  /// How far the crosshair opens.
  float TargetMoveIndex = 0;
  /// The kick in degrees; negative is up.
  float Ymove = 0;
  /// A shot's roll of the model.
  float WeaponShakeIndex = 0;
  /// The model's pose below the camera.
  engine::Vec3 localPos, localEuler;
};

/// Fires pellets, and is loaded shell by shell.
bool IsShotgun(WeaponType type);
/// A shotgun whose reload has an opening and a closing movement.
inline bool IsTubeLoader(WeaponType type) { return IsShotgun(type) && type != WeaponType::Shotgun; }
/// Goes on firing while the trigger is held.
bool IsAutomatic(WeaponType type);
/// Fires only once its firing loop is playing.
inline bool SpinsUp(WeaponType type) { return type == WeaponType::M134 || type == WeaponType::Flame; }
/// Its model has the rig whose bones begin with "BSP_rig"; the others have "Bip001".
bool HasDefaultRig(WeaponType type);

}  // namespace game
