#pragma once

#include "forge/kit/Casting.h"

namespace forge::creatures {

using namespace kit;

/// A named point on a body, for the game's effects and weapons to hang from.
struct Anchor {
  std::string name;
  int bone;
  /// At rest, in the model's space.
  Vec3 position;
};

/// A finished body: feet at y = 0, facing +z.
struct Creature {
  Model model;
  /// The clip library that moves it, or empty when the model has its own clips.
  std::string library;
  /// World units to one of the model's.
  float scale = 1;
  /// Shots meet a box round each of these bones' flesh.
  std::vector<int> hitBones;
  /// At least "Crown", where the head bursts, and "Mouth".
  std::vector<Anchor> anchors;
};

/// One enemy's looks, under its name in the enemy table.
struct Kind {
  const char* name;
  Creature (*make)();
};

/// A walker is drawn at its finest within about 200 units, and at its coarsest beyond 370.
inline const CastingOptions kBodyCasting{
    .levelsBelow = {0.25f, 0.135f}, .shadeReach = 1.8f, .emission = 0.4f};

}  // namespace forge::creatures
