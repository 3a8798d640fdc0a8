#pragma once

#include "forge/fields/things/Clutter.h"

namespace forge::fields {

struct House {
  static constexpr float kBay = 56, kStorey = 76;

  /// Along its front and its sides.
  int bays, sideBays, storeys;
  Finish wall;
  /// The name over the shop on its ground floor, if it has one.
  std::string_view shop = {};
  int shopColor = 0x2c4a3c;
  /// Its top storey has fallen in.
  bool ruined = false;
  bool burning = false;
};

/// The middle of its front is at the origin.
void Build(const Builder& b, const House& house);
/// A block for the far distance.
void Highrise(const Builder& b, Vec3 size);
/// Blocks between two bearings.
void Skyline(const Builder& b, float from, float to, float distance, float height);
/// A ridge all round.
void Hills(const Builder& b, float distance, float height, int hex);

/// Walls under a pitched roof whose gable is the front. `size` is to the eaves.
void Gabled(const Builder& b, Vec3 size, float rise, const Finish& wall, const Finish& roof);
/// Four legs with crossed braces.
void Trestle(const Builder& b, float width, float height, int hex);
void WaterTower(const Builder& b, float legs, const Finish& tank);
void Chimney(const Builder& b, float radius, float height);
void Billboard(const Builder& b, float legs, const Finish& poster);

}  // namespace forge::fields
