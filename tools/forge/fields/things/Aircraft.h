#pragma once

#include "forge/fields/things/Clutter.h"

namespace forge::fields {

/// Where a helicopter's rotor sits.
inline const Vec3 kRotorHub{0, 78, 0};

/// Without its rotor, and with its nose to -x.
void Helicopter(const Builder& b);
/// `droop` is in degrees.
void Rotor(const Builder& b, float droop);
/// A strike jet round the origin, with its nose to +z.
void Jet(const Builder& b);

}  // namespace forge::fields
