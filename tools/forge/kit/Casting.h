#pragma once

#include "forge/kit/Model.h"
#include "forge/kit/Sculpture.h"

namespace forge::kit {

/// How to turn one sculpture into one part of a model.
struct Mould {
  /// As in Part.
  std::string name, parent;
  Sculpture sculpture;
  /// The grid on which its form is found; see Polygonise.
  float cell;
  /// The triangles of each level of detail, finest first.
  std::vector<int> triangles;
  /// Its share of texels per unit, relative to the other moulds'.
  float density = 1;
  /// Above 0, it is skinned to the sculpture's bones, and this is how far from a joint it starts to bend.
  float jointSoftness = 0;
  /// Edges that bend by more stay sharp: about 40 for machined things.
  float creaseDegrees = 180;
  /// When given, this is the part's one level in place of the sculpture's own surface, from which it still
  /// takes its paint.
  Mesh ready;
};

struct CastingOptions {
  int textureSize = 512;
  /// Part::Level::below for the second level, the third and so on.
  std::vector<float> levelsBelow;
  /// How far apart two surfaces can be and still shade each other: about a twentieth of the model.
  float shadeReach = 2;
  /// Whether parts darken each other, and not only themselves. Not for parts that move far.
  bool partsShadeEachOther = false;
  /// How much brighter upward surfaces are painted than downward ones.
  float topLight = 0.22f;
  float gloss = 0;
  /// Above 0, glowing paint gives off this much light of its own, if there is enough of it to be worth a
  /// second texture.
  float emission = 0;
};

/// Adds a part for each mould, and one material whose texture holds the paint, the fine relief, the
/// occlusion and the edge wear of them all.
void Cast(Model& model, const std::vector<Mould>& moulds, const CastingOptions& options);

}  // namespace forge::kit
