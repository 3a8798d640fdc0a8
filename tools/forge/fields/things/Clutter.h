#pragma once

#include "forge/fields/baking/Builder.h"
#include "forge/fields/things/Finishes.h"

// Small things that lie about on any battlefield.
namespace forge::fields {

inline const Vec3 kFirelight{1.5f, 0.72f, 0.22f};
inline const Vec3 kSodiumLight{1.3f, 0.9f, 0.42f};

/// Out to the horizon.
void Ground(const Builder& b, const Finish& finish);

void Barrel(const Builder& b, int hex);
void BurningBarrel(const Builder& b);
void Crate(const Builder& b, Vec3 size, int hex = 0x9a7a50, std::string_view label = {});
void Pallet(const Builder& b);
/// Lying flat.
void Tyre(const Builder& b);
void TrafficCone(const Builder& b);
void RoadBlock(const Builder& b, float length, float height, int stripeHex);
void Hedgehog(const Builder& b);
void Sandbag(const Builder& b, int hex, int sides = 6);
/// Bag by bag, for close up.
void SandbagStack(const Builder& b, int bags, int rows, int hex);
/// Painted on a bank, for farther off.
void SandbagWall(const Builder& b, float length, float height, int hex);
/// A heap with lumps of `finish` on and round it.
void Rubble(const Builder& b, float radius, float height, const Finish& finish);
void Fence(const Builder& b, float length, float height);
void Signpost(const Builder& b, float height, Vec2 size, const Finish& face);

/// A soft disc of light in the air.
void Halo(const Builder& b, Vec3 color, float radius);
/// Its arm reaches to the front.
void StreetLamp(const Builder& b, bool lit);
void Floodlights(const Builder& b, float height, Vec3 color);
/// Telegraph poles and the wires between them.
void PoleLine(const Builder& b, const std::vector<Vec3>& feet, float height);
void Cable(const Builder& b, Vec3 from, Vec3 to, float sag, float width = 0.9f);

/// Flames that light their surroundings, and smoke.
void Blaze(const Builder& b, float scale);
void SmokeColumn(const Builder& b, float scale);

}  // namespace forge::fields
