#pragma once

#include "forge/fields/things/Clutter.h"

// Each lies along x with its nose to -x, and so shows a side to the player until it is turned.
namespace forge::fields {

/// A pair of wheels at `x`, their outer faces `track` apart.
void Axle(const Builder& b, float x, float radius, float track, const Finish& rim = Rubber());

void Car(const Builder& b, const Finish& paint);
void PoliceCar(const Builder& b);
void Bus(const Builder& b);
/// `load` is the finish of its box or tarpaulin, which has an origin of its own.
void Lorry(const Builder& b, const Finish& cab, const Finish& load);
void Tank(const Builder& b);
/// 150 long, 62 high and 60 deep.
void Container(const Builder& b, int hex, std::string_view line);

void Boxcar(const Builder& b, int hex, std::string_view mark);
void TankWagon(const Builder& b, int hex);
void Locomotive(const Builder& b, int hex);

}  // namespace forge::fields
