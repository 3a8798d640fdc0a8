/*
 * Places solids, lamps and effects into a Site from a local frame. A Builder is a light value: At,
 * Scaled, Loose and the like return a changed copy and leave the original as it was, while all
 * copies write into the same site, which must outlive them. The solid shapes end in Add, which
 * cuts a mesh into flat faces and stores them with the frame, part and collision setting of the
 * builder used.
 */
#include "forge/fields/baking/Builder.h"

#include "forge/kit/Solids.h"

namespace forge::fields {

Builder Builder::At(Vec3 position, Vec3 degrees) const {
  Builder moved = *this;
  moved.frame_ = {frame_.ToWorld(position), frame_.rotation * FromEuler(degrees), frame_.scale};
  return moved;
}

Builder Builder::Around(float bearing, float distance, float yaw) const {
  // The bearing is added to the yaw, so things set in a ring turn along with it.
  return At(Polar(bearing, distance), bearing + yaw);
}

Builder Builder::Scaled(float scale) const {
  Builder scaled = *this;
  scaled.frame_.scale *= scale;
  return scaled;
}

Builder Builder::FacingEye() const {
  Builder turned = *this;
  // Replaces the rotation instead of adding to it, so any earlier turn or tilt is lost.
  turned.frame_.rotation = FromEuler({0, BearingOf(frame_.position), 0});
  return turned;
}

Builder Builder::Loose() const {
  Builder loose = *this;
  loose.collides_ = false;
  return loose;
}

Builder Builder::MovingPart(std::string name, Matter matter) const {
  Builder moving = Loose();
  // The index is read before the push, when the size is still that of the entry about to be added.
  // Only what is added through the returned builder belongs to the part, and none of it collides.
  moving.part_ = site_->parts.size();
  site_->parts.push_back({std::move(name), frame_, matter});
  return moving;
}

float Builder::Roll(float from, float to) const {
  // Numbers go by the place, so that adding one thing does not reshuffle all the others.
  const glm::ivec3 place(frame_.position);
  // The counter gives successive rolls at one place different numbers. A copy takes the count
  // along, so a copy and its original at the same place roll the same numbers from there on.
  return Lerp(from, to, Hash(place.x + 977 * place.y, place.z, rolls_++));
}

void Builder::Add(const Mesh& mesh, const Finish& finish) const {
  const auto shared = std::make_shared<const Finish>(finish);
  // Hashed from the centre of the whole mesh, in quarter units, so that all its faces share one
  // chance.
  const glm::ivec3 place(frame_.ToWorld(mesh.Extent().Center()) * 4.f);
  for (const Mesh& plane : SplitIntoPlanes(mesh)) {
    Face& face = site_->faces.emplace_back(plane, frame_);
    face.finish = shared;
    face.chance = Hash(place.x, place.y, place.z);
    face.part = part_;
    // Both must agree: a loose builder never makes colliding faces, nor does a finish that is not
    // solid.
    face.collides = collides_ && finish.kind == Finish::kSolid;
  }
}

void Builder::Box(Vec3 foot, Vec3 size, const Finish& finish, float chamfer) const {
  // The foot is the middle of the underside: a foot at y = -9 with a height of 18 spans -9 to 9.
  Add(BoxMesh(foot + kUp * size.y / 2.f, size / 2.f, chamfer), finish);
}

void Builder::Slab(const std::vector<Vec2>& outline, float depth, const Finish& finish) const {
  Add(ExtrudedMesh(outline, -depth / 2, depth / 2), finish);
}

void Builder::Lathe(const std::vector<Vec2>& profile, int sides, const Finish& finish) const {
  constexpr float kCreaseDegrees = 62;
  Add(LatheMesh(profile, sides, kCreaseDegrees), finish);
}

void Builder::Rod(Vec3 from, Vec3 to, float radius, const Finish& finish, int sides, float endRadius) const {
  constexpr float kCreaseDegrees = 80;
  // A negative end radius stands for no taper. The tube is made upright from 0 to its length, then
  // swung to its direction.
  const Mesh tube = LatheMesh({{radius, 0}, {endRadius < 0 ? radius : endRadius, glm::distance(from, to)}},
                              sides, kCreaseDegrees);
  Add(tube.Placed(from, engine::RotationBetween(kUp, to - from)), finish);
}

void Builder::Panel(Vec3 foot, Vec2 size, const Finish& finish) const {
  const Vec3 half = kRight * size.x / 2.f, rise = kUp * size.y;
  Add(Mesh().AddFace({foot - half, foot - half + rise, foot + half + rise, foot + half}), finish);
}

void Builder::Sheet(Vec3 foot, Vec2 size, const Finish& finish) const {
  Panel(foot, size, finish);
  // The second panel is turned about the same foot to show from behind.
  At(foot, 180).Panel({}, size, finish);
}

void Builder::Ribbon(Vec3 from, Vec3 to, float width, const Finish& finish) const {
  // Square to both the run and the line of sight, so the strip turns its broad side to the eye.
  // The eye is brought into the local frame first, as the ends are given there.
  const Vec3 side = Normalized(glm::cross(to - from, from - frame_.ToLocal(kEye))) * width / 2.f;
  Add(Mesh().AddFace({from - side, to - side, to + side, from + side}), finish);
}

void Builder::Lamp(Vec3 position, Vec3 color, float range) const {
  // The range is stored as given, while Effect multiplies its scale by that of the frame.
  site_->lamps.push_back({frame_.ToWorld(position), color, range});
}

void Builder::Effect(const std::string& path, Vec3 position, float scale) const {
  site_->effects.push_back({path, frame_.ToWorld(position), scale * frame_.scale});
}

}  // namespace forge::fields
