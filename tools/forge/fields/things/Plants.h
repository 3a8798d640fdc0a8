#pragma once

#include "forge/fields/things/Clutter.h"

// Cut-outs that face the eye.
namespace forge::fields {

void DeadTree(const Builder& b, float height);
/// A row of firs of up to this height.
void Firs(const Builder& b, float width, float height);
void Tuft(const Builder& b, float height, int hex);
/// Tufts all over the ground that the player sees, wherever `grows` allows.
void Weeds(const Builder& b, int tries, int hex, const std::function<bool(Vec3)>& grows);

}  // namespace forge::fields
