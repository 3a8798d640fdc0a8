/*
 * Rotation and smoothing helpers for the left-handed, degree-based space. Most of the rotation
 * code leans on Normalized, which turns a vector too short to have a direction into exactly zero.
 * Callers compare with zero to catch that case before it can yield NaN.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

float WrapDegrees(double radians) {
  const double degrees = radians * 180 / 3.14159265358979323846;
  // Rounding noise around zero must read as 0, not as 359.99999.
  constexpr double kNoise = 1e-4;
  if (std::abs(degrees) < kNoise) return 0;
  // The angles come from asin and atan2, within -180 to 180, so adding 360 once is enough.
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

// Crossing with a nearly parallel axis would give almost zero, so a steep `v` is crossed with z
// instead of up.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : -kForward, v)); }

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) * AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the sine just past 1, where asin gives NaN.
  const double sinPitch = glm::clamp(-m[2][1], -1.0, 1.0);
  const float pitch = WrapDegrees(std::asin(sinPitch));
  const bool looksAlongVertical = std::abs(sinPitch) > 0.9999999;
  // Looking straight up or down, yaw and roll turn about the same line, so the whole turn goes to
  // yaw.
  if (looksAlongVertical) return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // Opposite directions would make the quaternion below zero; any perpendicular axis serves for
  // the half turn.
  if (cosine < kTiny - 1) return AroundAxis(AnyPerpendicular(from), 180);
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Blend(Quat from, Quat to, float t) {
  // `to` and `-to` are the same rotation; the sign picks the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

float AngleBetween(float fromDegrees, float toDegrees) {
  // From 350 to 10 the difference is -340, which becomes 20.
  return std::remainder(toDegrees - fromDegrees, 360.f);
}

// Solves the damped spring exactly, so long steps do not overshoot through instability. The caller
// must keep `velocity` between steps.
float SmoothTowards(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  const float rate = 2 / std::max(smoothSeconds, kTiny);
  const float decay = std::exp(-rate * deltaSeconds);
  const float offset = current - target;
  const float drift = (velocity + rate * offset) * deltaSeconds;
  velocity = (velocity - rate * drift) * decay;
  return target + (offset + drift) * decay;
}

}  // namespace engine
