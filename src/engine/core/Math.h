#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// A colour as it is displayed, each channel from 0 to 1, with straight alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The unit vector along `v`, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y. A positive x looks down, a positive y turns right.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation whose z axis lies along `forward` and whose y axis leans towards `up`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns the direction `from` onto `to`.
Quat RotationBetween(Vec3 from, Vec3 to);
/// Normalised linear interpolation, the short way round.
Quat Blend(Quat from, Quat to, float t);

/// The shortest signed turn from one angle to another, in [-180, 180].
float AngleBetween(float fromDegrees, float toDegrees);

/// One step of a critically damped approach that takes about `smoothSeconds`.
float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

}  // namespace engine
