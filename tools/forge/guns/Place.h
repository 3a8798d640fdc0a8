#pragma once

#include "forge/guns/Piece.h"

namespace forge::guns {

/// Weapons are modelled in centimetres and held in a space where a unit looks like a metre.
inline constexpr float kCentimetre = 0.01f;

/// A position with Euler angles, which can be added and scaled to make keys of.
struct Place {
  Vec3 position, degrees;

  Quat Rotation() const { return FromEuler(degrees); }
  Vec3 Carry(Vec3 point) const { return position + Rotation() * point; }
  /// Its image across x = 0.
  Place Flipped() const { return {MirrorX(position), degrees * Vec3(1, -1, -1)}; }

  Place operator+(const Place& other) const { return {position + other.position, degrees + other.degrees}; }
  Place operator-(const Place& other) const { return *this + other * -1; }
  Place operator*(float factor) const { return {position * factor, degrees * factor}; }
};

}  // namespace forge::guns
