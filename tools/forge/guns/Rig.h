#pragma once

#include "forge/guns/Gun.h"
#include "forge/guns/Layout.h"

namespace forge::guns {

/// Where everything is at one moment.
struct Stance {
  struct Held {
    /// As seen from the eye.
    Place gun;
    /// From where they rest.
    Place magazine, action;
    float lidDegrees = 0;
    /// A magazine that is out of play shrinks to nothing.
    float magazineSize = 1;
    /// How far the gun has sunk away below its scope's eyepiece, which leaves a clear view through that.
    float sunk = 0;
  };

  Held main;
  /// Of a pair, the left one, as if it were the right.
  Held second;
  /// On the gun.
  Place rightHand, leftHand;
  /// The right hand as seen from the eye, when it has let go.
  std::optional<Place> freeHand;
};

/// The bones of a gun and its hands. At rest the gun lies as it was modelled; every clip holds it before the
/// eye.
class Rig {
 public:
  Rig(const Gun& gun, const Layout& layout);

  const Skeleton& Bones() const { return skeleton_; }
  /// Adds the gun and the hands. Returns the texture of the gun, which belongs beside the model under its
  /// name.
  engine::Picture Dress(Model& model) const;
  void Arrange(Pose& pose, const Stance& stance) const;

 private:
  struct Arm {
    Hand hand;
    int forearm, wrist;
    /// Where the forearm would like to point, as seen from the eye.
    Vec3 elbow;
  };
  using GunBones = std::map<Assembly::Group, int>;

  int AddPath(std::string_view path);
  GunBones AddGun(const std::string& path, const std::string& prefix);
  Arm AddArm(const std::string& path, const Hand& hand, Vec3 elbow);
  engine::Picture DressGun(Model& model) const;

  void Put(Pose& pose, int bone, Vec3 position, Quat rotation) const;
  void ArrangeGun(Pose& pose, const GunBones& bones, const Stance::Held& held) const;
  void ArrangeArm(Pose& pose, const Arm& arm, const Place& carrier, const Place& hand) const;

  const Gun& gun_;
  const Layout& layout_;
  Skeleton skeleton_;
  std::vector<GunBones> guns_;
  Arm right_, left_;
};

}  // namespace forge::guns
