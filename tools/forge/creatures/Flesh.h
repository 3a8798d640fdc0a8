#pragma once

#include "forge/creatures/Creature.h"
#include "forge/kit/Sculpture.h"

// The paints and injuries that all the dead have in common.
namespace forge::creatures {

Paint Skin(int hex, int shadeHex);
Paint Gore();
Paint Blood();
Paint Ivory();
/// The inside of a mouth.
Paint Gullet();
/// Lit from within: eyes, venom, embers.
Paint Luminous(int hex, int coreHex, float size = 1);

/// Teeth or claws: `count` cones from `root` to `tip`, each `step` further, on both sides.
Shape Fangs(Vec3 root, Vec3 tip, float radius, Vec3 step = kForward, int count = 1);

/// Where a line from far outside, travelling along `direction` through `through`, first meets the surface;
/// `through` itself if it misses.
Vec3 Touch(const Sculpture& sculpture, Vec3 through, Vec3 direction);

/// A raw hole with blood running down from it.
void Gouge(Sculpture& sculpture, Vec3 at, float radius);
/// Shining blisters scattered over the surface round `center`, on the side that `toward` points to.
void Blister(Sculpture& sculpture, Vec3 center, Vec3 toward, int count, float radius, const Paint& paint);
/// Dirt and splashes of blood all over, different for each seed.
void Soil(Sculpture& sculpture, int seed, float bloodCover);

}  // namespace forge::creatures
