/*
 * Builds the skeleton for one gun or a pair with two arms, hangs the meshes on it, and poses it
 * for a stance. The constructor adds the bones and keeps their indices, which Dress uses to bind
 * meshes and Arrange uses to move them. Stances are in centimetres as seen from the eye, and Put
 * turns them into units inside the game's own template pose. The rig keeps references to the gun
 * and the layout, so both must outlive it.
 */
#include "forge/guns/Rig.h"

#include <utility>

#include "game/core/Constant.h"

namespace forge::guns {
namespace {

constexpr int kTextureSize = 1024;
constexpr Span kClosest{-17, 26};
// A scale of exactly 0 would flatten the bone's matrix so that it has no inverse; a magazine of
// size 0 is drawn at a thousandth instead.
constexpr float kLeastSize = 0.001f;
const Vec3 kRightElbow{26, -38, 8}, kLeftElbow{-16, -42, 24};

Mesh InUnits(const Mesh& mesh) { return mesh.Placed({}, {}, Vec3(kCentimetre)); }

}  // namespace

Rig::Rig(const Gun& gun, const Layout& layout) : gun_(gun), layout_(layout) {
  const bool pair = layout.IsPair();
  // The order matters: guns_[0] is the main gun and guns_[1] the mirrored one, and Arrange and
  // DressGun rely on that.
  guns_.push_back(AddGun(layout.GunPath(), ""));
  if (pair) guns_.push_back(AddGun(layout.barrels[1], "Second"));
  right_ = AddArm(layout.isDefault ? game::Constant::RightHand : game::Constant::NewRightHand,
                  Hand::Holding(Hand::kGrip, Hand::kRightSide), kRightElbow);
  left_ = AddArm("LeftForearm/LeftHand", Hand::Holding(gun.leftHold, Hand::kLeftSide),
                 pair ? MirrorX(kRightElbow) : kLeftElbow);
}

// Adds the parents first, by recursion: "LeftForearm/LeftHand" makes LeftForearm, then LeftHand
// below it. A bone is looked up by its last name alone, so a name that exists already is reused
// wherever it hangs, and paths that share a parent meet there.
int Rig::AddPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  const int parent = slash == std::string_view::npos ? Skeleton::kNone : AddPath(path.substr(0, slash));
  const std::string name(path.substr(slash + 1));
  const int known = skeleton_.Find(name);
  return known != Skeleton::kNone ? known : skeleton_.Add(name, parent, {});
}

Rig::GunBones Rig::AddGun(const std::string& path, const std::string& prefix) {
  const int body = AddPath(path);
  // The prefix keeps the second gun's parts apart from the first's, since names identify bones.
  // Pivots are in centimetres and become the bones' resting offsets from the body.
  const auto add = [&](const std::string& name, Vec3 pivot) {
    return skeleton_.Add(prefix + name, body, pivot * kCentimetre);
  };
  return {{Assembly::kBody, body},
          {Assembly::kMagazine, add("Magazine", gun_.well)},
          {Assembly::kAction,
           gun_.action == Gun::Action::kSpin ? AddPath(layout_.barrels[0]) : add("Action", {})},
          {Assembly::kLid, add("Lid", gun_.lidHinge)},
          {Assembly::kScope, add("Scope", {})},
          {Assembly::kEyepiece, add("Eyepiece", {})}};
}

Rig::Arm Rig::AddArm(const std::string& path, const Hand& hand, Vec3 elbow) {
  const int wrist = AddPath(path);
  // The forearm is the wrist's parent, so the path needs at least two names.
  return {hand, skeleton_[wrist].parent, wrist, elbow};
}

engine::Picture Rig::Dress(Model& model) const {
  Mesh hands =
      right_.hand.Skin(right_.forearm, right_.wrist).Append(left_.hand.Skin(left_.forearm, left_.wrist));
  const int gloves = model.Add({.texture = {.file = "Hands.png"}, .gloss = 0.1f});
  model.parts.push_back({"Hands", {{InUnits(hands)}}, gloves});
  return DressGun(model);
}

engine::Picture Rig::DressGun(Model& model) const {
  Assembly::Finished finished = gun_.Finish(kTextureSize, kClosest);
  // In a file of its own it is not read until the gun is drawn.
  const Texture texture =
      std::exchange(finished.material.texture, {.file = std::to_string(layout_.id) + ".png"});
  const int paint = model.Add(finished.material), light = model.Add({.unlit = true});
  // The game hides a scope by its own name.
  if (const auto scope = finished.painted.extract(Assembly::kScope)) {
    model.parts.push_back({"Scope", {{InUnits(scope.mapped())}}, paint});
  }
  for (size_t i = 0; i < guns_.size(); ++i) {
    // Joins the groups into one mesh, each bound to its own bone, so a group without an entry in
    // GunBones makes at() throw. The second gun is the same mesh mirrored in x.
    const auto bound = [&](const std::map<Assembly::Group, Mesh>& groups) {
      Mesh whole;
      for (const auto& [group, mesh] : groups) whole.Append(mesh.BoundTo(guns_[i].at(group)));
      return InUnits(whole).Placed({}, {}, {i == 0 ? 1 : -1, 1, 1}).Compacted();
    };
    const std::string& name = layout_.meshes[i];
    model.parts.push_back({name, {{bound(finished.painted)}}, paint});
    if (!finished.glowing.empty())
      model.parts.push_back({name + " glow", {{bound(finished.glowing)}}, light, name});
  }
  return texture.picture;
}

void Rig::Arrange(Pose& pose, const Stance& stance) const {
  ArrangeGun(pose, guns_[0], stance.main);
  // A free hand is already given from the eye, so it is carried by the empty place; otherwise the
  // hand moves with the gun.
  ArrangeArm(pose, right_, stance.freeHand ? Place{} : stance.main.gun,
             stance.freeHand.value_or(stance.rightHand));
  if (guns_.size() == 1) return ArrangeArm(pose, left_, stance.main.gun, stance.leftHand);

  Stance::Held second = stance.second;
  second.gun = second.gun.Flipped();
  ArrangeGun(pose, guns_[1], second);
  // The left arm of a pair holds its gun by the right hand's place, carried by the flipped gun;
  // stance.leftHand plays no part.
  ArrangeArm(pose, left_, second.gun, gun_.rightHand);
}

/// Takes a place as seen from the eye, and undoes the pose that the game gives the whole template.
void Rig::Put(Pose& pose, int bone, Vec3 position, Quat rotation) const {
  // The game puts a point x at R * x + t, so the bone must get the inverse of R applied to (wanted
  // - t). Centimetres become units before t is taken off.
  const Quat undo = glm::inverse(layout_.pose.Rotation());
  pose.Shift(bone, undo * (position * kCentimetre - layout_.pose.position)).Orient(bone, undo * rotation);
}

void Rig::ArrangeGun(Pose& pose, const GunBones& bones, const Stance::Held& held) const {
  const auto move = [&](Assembly::Group group, const Place& by, float size) {
    const int bone = bones.at(group);
    pose.Shift(bone, by.position * kCentimetre)
        .Turn(bone, by.degrees)
        .Scale(bone, Vec3(std::max(size, kLeastSize)));
  };
  Put(pose, bones.at(Assembly::kBody), held.gun.position, held.gun.Rotation());
  move(Assembly::kMagazine, held.magazine, held.magazineSize);
  move(Assembly::kAction, held.action, 1);
  move(Assembly::kLid, {{}, {held.lidDegrees, 0, 0}}, 1);
  // Raises the eyepiece by as much as the gun has sunk, so that it stays before the eye.
  move(Assembly::kEyepiece, {kUp * held.sunk}, 1);
}

void Rig::ArrangeArm(Pose& pose, const Arm& arm, const Place& carrier, const Place& hand) const {
  constexpr float kStiffness = 0.55f;
  const Quat rotation = carrier.Rotation() * hand.Rotation();
  const Vec3 wrist = carrier.Carry(hand.Carry(arm.hand.wrist)), straight = rotation * arm.hand.toElbow;
  // The forearm points between the natural elbow and the straight line behind the hand, 0.55 of
  // the way to the latter, so the wrist bends only in part.
  const Vec3 bent = Lerp(Normalized(arm.elbow - wrist), straight, kStiffness);
  Put(pose, arm.forearm, wrist, engine::RotationBetween(straight, bent) * rotation);
  // The wrist gets the rotation without the bend, so the hand keeps its hold however the forearm
  // turns.
  pose.Orient(arm.wrist, glm::inverse(layout_.pose.Rotation()) * rotation);
}

}  // namespace forge::guns
