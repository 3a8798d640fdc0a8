#pragma once

#include "forge/fields/baking/Site.h"

namespace forge::fields {

/// Adds things to a site, in a space of its own. Things stand on y = 0 and show their fronts to -z, which is
/// towards the player until they are turned. A metre is 25 units.
class Builder {
 public:
  explicit Builder(Site& site) : site_(&site) {}

  Builder At(Vec3 position, float yaw = 0) const { return At(position, {0, yaw, 0}); }
  Builder At(Vec3 position, Vec3 degrees) const;
  /// At a bearing and a distance, with its front to this builder's origin and then turned by `yaw`.
  Builder Around(float bearing, float distance, float yaw = 0) const;
  Builder Scaled(float scale) const;
  /// Turned to show its front to the eye.
  Builder FacingEye() const;
  /// For what stops neither feet nor shots.
  Builder Loose() const;
  /// Starts a moving part whose pivot is this builder's origin.
  Builder MovingPart(std::string name, Matter matter) const;

  /// Another repeatable number with each call.
  float Roll(float from = 0, float to = 1) const;
  template <class T>
  T Pick(std::initializer_list<T> choices) const {
    return std::data(choices)[static_cast<int>(Roll(0, choices.size()))];
  }

  void Add(const Mesh& mesh, const Finish& finish) const;
  /// `foot` is the middle of its underside.
  void Box(Vec3 foot, Vec3 size, const Finish& finish, float chamfer = 0) const;
  /// An outline (x, y) drawn out to this depth, half of it each way.
  void Slab(const std::vector<Vec2>& outline, float depth, const Finish& finish) const;
  /// A profile (radius, y) spun about the y axis.
  void Lathe(const std::vector<Vec2>& profile, int sides, const Finish& finish) const;
  /// Without ends. It tapers when `endRadius` is given.
  void Rod(Vec3 from, Vec3 to, float radius, const Finish& finish, int sides = 4, float endRadius = -1) const;
  /// An upright rectangle with only a front, and one with a back too.
  void Panel(Vec3 foot, Vec2 size, const Finish& finish) const;
  void Sheet(Vec3 foot, Vec2 size, const Finish& finish) const;
  /// A strip that shows its breadth to the eye.
  void Ribbon(Vec3 from, Vec3 to, float width, const Finish& finish) const;

  void Lamp(Vec3 position, Vec3 color, float range) const;
  void Effect(const std::string& path, Vec3 position, float scale = 1) const;

 private:
  Site* site_;
  Frame frame_;
  int part_ = -1;
  bool collides_ = true;
  mutable int rolls_ = 0;
};

}  // namespace forge::fields
