/*
 * Turns sculptures into parts with several levels of detail that share one painted texture. Cast
 * first makes the meshes, then has them unwrapped together, and only then paints, since painting
 * needs both the texture coordinates and the scale that unwrapping returns. A Painter goes over
 * each mesh but takes colour, relief and shade from the sculpture's distance field, so even a
 * coarse mesh shows fine detail. The glow travels in the alpha of the paint and becomes a second
 * texture if there is enough of it.
 */
#include "forge/kit/Casting.h"

#include "forge/kit/Atlas.h"
#include "forge/kit/Canvas.h"
#include "forge/kit/Mesher.h"
#include "forge/kit/Noise.h"

namespace forge::kit {
namespace {

/// Each level has its own place in the texture, since seams would hold the coarse ones back. They are seen
/// from further away, so that place can be small.
float LevelDensity(size_t level) { return std::pow(0.45f, float(level)); }

std::vector<Part::Level> MakeLevels(const Mould& mould, const CastingOptions& options) {
  // A ready mesh is used as it is: grid, triangle counts, skinning and creases of the mould have
  // no effect on it.
  if (!mould.ready.indices.empty()) return {{mould.ready}};
  std::vector<Part::Level> levels;
  Mesh mesh = Polygonise(mould.sculpture, mould.cell);
  for (const int triangles : mould.triangles) {
    // Each level is cut down from the one before, so the counts must fall. Skinning and smoothing
    // go into copies and do not reach the next level.
    mesh = mesh.Simplified(triangles);
    const Mesh bound = mould.jointSoftness > 0 ? Skinned(mesh, mould.sculpture, mould.jointSoftness) : mesh;
    // The first level gets 1, the second `levelsBelow[0]` and so on. Three triangle counts need
    // two entries; with fewer, `at` throws.
    levels.push_back({bound.Smoothed(mould.creaseDegrees),
                      levels.empty() ? 1 : options.levelsBelow.at(levels.size() - 1)});
  }
  return levels;
}

/// Paints one mesh with what its sculpture looks like close by.
class Painter {
 public:
  // `texel` is the width in units of one texel on the finest level, and sets how fine a relief is
  // looked for. Sculptures and options are kept by reference or pointer and must outlive the
  // painter.
  Painter(const Sculpture& sculpture, std::vector<const Sculpture*> shaders, const CastingOptions& options,
          float texel)
      : sculpture_(sculpture), shaders_(std::move(shaders)), options_(options), texel_(texel) {}

  void Paint(const Mesh& mesh, int samples, Canvas& canvas) const {
    // Found once per vertex and blended across the triangles, because each value takes 24 distance
    // lookups per shader.
    std::vector<float> openness;
    openness.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) openness.push_back(Openness(vertex));
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
      glm::mat3 positions, normals;
      Vec3 open;
      Bounds box;
      for (int corner = 0; corner < 3; ++corner) {
        box.Include(positions[corner] = mesh.Corner(triangle, corner).position);
        normals[corner] = mesh.Corner(triangle, corner).normal;
        open[corner] = openness[mesh.indices[triangle * 3 + corner]];
      }
      // The lookups for each dab go to this smaller sculpture. Openness does not use it, as it
      // looks out to 2.2 times the reach and at other parts too.
      const Sculpture near = sculpture_.Near(box, options_.shadeReach);
      canvas.Fill(mesh, triangle, samples, [&](Vec3 shares) {
        // The corners are the matrices' columns, so multiplying by the shares blends them.
        return ColorAt(near, positions * shares, Normalized(normals * shares), glm::dot(open, shares));
      });
    }
  }

 private:
  struct Relief {
    Vec3 normal;
    /// About 1 on an outer edge, -1 in a groove.
    float bulge;
  };

  /// From 0 to 1: how much of the sky the vertex sees.
  float Openness(const Vertex& vertex) const {
    // The rays wind outwards by the golden angle, and the square root spreads them evenly. The
    // factor 0.9 keeps `rise` above 0.47, so the division by it below stays tame.
    constexpr int kRays = 12;
    constexpr float kGoldenAngle = 2.39996f;
    const Quat frame = engine::LookRotation(vertex.normal);
    float sum = 0;
    for (int ray = 0; ray < kRays; ++ray) {
      const float spread = 0.9f * std::sqrt((ray + 0.5f) / kRays), rise = std::sqrt(1 - spread * spread);
      const Vec3 direction =
          frame * Vec3(spread * std::cos(ray * kGoldenAngle), spread * std::sin(ray * kGoldenAngle), rise);
      float clear = 1;
      for (const float step : {options_.shadeReach, options_.shadeReach * 2.2f}) {
        for (const Sculpture* shader : shaders_) {
          // Over open, flat ground the distance equals `step * rise`, which gives 1.3 and is
          // clamped to 1. So a ray darkens only when less than 70% of that room is left. The
          // tightest spot on the ray counts.
          clear =
              std::min(clear, 0.3f + shader->Distance(vertex.position + direction * step) / (step * rise));
        }
      }
      sum += Clamp01(clear);
    }
    return sum / kRays;
  }

  /// The true surface is a little in front of the coarse one or behind it.
  Vec3 Settle(const Sculpture& near, Vec3 point, Vec3 normal) const {
    // Moves along the coarse normal, by at most a fifth of the reach each time. Five steps thus go
    // no further than one reach, which keeps a point from running off to some other surface.
    constexpr int kMostSteps = 5;
    const float limit = options_.shadeReach * 0.2f;
    for (int step = 0; step < kMostSteps; ++step) {
      const float distance = near.Distance(point);
      point -= normal * glm::clamp(distance, -limit, limit);
      if (std::abs(distance) < texel_ * 0.2f) break;
    }
    return point;
  }

  // The four directions cancel out, so on a flat surface the differences add up to 0. On an outer
  // edge the distance grows on more sides and the sum is positive; in a groove it is negative. The
  // same lookups give the normal.
  Relief ReliefAt(const Sculpture& near, Vec3 point) const {
    const float step = texel_ * 0.8f, middle = near.Distance(point);
    Vec3 slope(0);
    float excess = 0;
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
      const float difference = near.Distance(point + corner * step) - middle;
      slope += corner * difference;
      excess += difference;
    }
    return {Normalized(slope / step), glm::clamp(excess / step * 0.6f, -1.f, 1.f)};
  }

  // Shade from very close by, which the openness of the vertices is too coarse to show. Open
  // ground gives 1; a surface touching both sample points gives 0.15.
  float Clearance(const Sculpture& near, Vec3 point, Vec3 normal) const {
    float sum = 0;
    for (const float share : {0.12f, 0.4f}) {
      const float step = options_.shadeReach * share;
      sum += Clamp01(0.15f + near.Distance(point + normal * step) / step) / 2;
    }
    return sum;
  }

  Vec4 ColorAt(const Sculpture& near, Vec3 coarse, Vec3 coarseNormal, float openness) const {
    static const Vec3 kKeyLight = glm::normalize(Vec3(0, 1, 0.45f));
    static const Vec3 kHighlight = glm::normalize(Vec3(0.15f, 0.75f, 0.65f));
    // Shade is cool, not grey.
    const Vec3 kShadeColor(0.2f, 0.18f, 0.25f);

    // Must come first: normal, finish and clearance are all read at the settled point, not on the
    // coarse mesh.
    const Vec3 point = Settle(near, coarse, coarseNormal);
    const auto [normal, bulge] = ReliefAt(near, point);
    const Sculpture::Finish finish = near.FinishAt(point, texel_);
    const float chipped = Ramp(0.15f, 0.5f, bulge + 0.2f * Noise(point / (3 * texel_)));
    const Vec3 color = Lerp(finish.color, finish.wornColor, finish.wear * chipped);

    // The engine lights the coarse form, so the texture adds what the fine form would change.
    const float relief = 0.42f * glm::dot(normal - coarseNormal, kKeyLight) + 0.22f * bulge;
    // With `topLight` at 0.22, a flat surface facing up gets 1.22 and one facing down 0.78. The
    // floor of 0.3 keeps deep grooves from going black.
    const float light = std::max(1 + options_.topLight * normal.y + relief, 0.3f);
    const float exposure = Lerp(0.25f, 1.f, openness) * Clearance(near, point, normal);
    const float glint = finish.shine * Ramp(0.8f, 1, glm::dot(normal, kHighlight)) * exposure;
    const Vec3 shaded = color * light * Lerp(kShadeColor, Vec3(1), exposure) + glint;
    // Glowing paint loses its shading in proportion to its glow. The alpha is what Canvas later
    // reads to pick out the light.
    return {Lerp(shaded, finish.color, finish.glow), finish.glow};
  }

  const Sculpture& sculpture_;
  const std::vector<const Sculpture*> shaders_;
  const CastingOptions& options_;
  const float texel_;
};

}  // namespace

void Cast(Model& model, const std::vector<Mould>& moulds, const CastingOptions& options) {
  std::vector<Part> parts;
  std::vector<const Sculpture*> all;
  for (const Mould& mould : moulds) {
    // The material is added at the end, so the present count is the index it will get. No other
    // may be added in between.
    parts.push_back(
        {mould.name, MakeLevels(mould, options), static_cast<int>(model.materials.size()), mould.parent});
    all.push_back(&mould.sculpture);
  }

  std::vector<AtlasEntry> entries;
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t level = 0; level < parts[i].levels.size(); ++level) {
      // Points into `parts`, which must not grow or move until painting is done.
      entries.push_back({&parts[i].levels[level].mesh, moulds[i].density * LevelDensity(level)});
    }
  }
  const float texelsPerUnit = Unwrap(entries, options.textureSize);

  Canvas canvas(options.textureSize);
  for (size_t i = 0; i < parts.size(); ++i) {
    // The width of a texel in units: 10 texels per unit at density 2 give 0.05.
    const Painter painter(*all[i], options.partsShadeEachOther ? all : std::vector{all[i]}, options,
                          1 / (texelsPerUnit * moulds[i].density));
    for (size_t level = 0; level < parts[i].levels.size(); ++level) {
      // Coarser levels have larger texels, about 2.2 times as wide at the second level, so each is
      // averaged from four dabs.
      painter.Paint(parts[i].levels[level].mesh, level == 0 ? 1 : 2, canvas);
    }
  }
  Material material{.texture = {canvas.Finish()}, .gloss = options.gloss};
  // In a texture of 512 by 512, this asks for about 2100 glowing texels. With fewer, the picture
  // stays empty and the material's `emissive` is not set.
  constexpr float kLeastGlowingShare = 0.008f;
  if (options.emission > 0) material.emissiveTexture.picture = canvas.FinishGlow(kLeastGlowingShare);
  if (!material.emissiveTexture.picture.rgba.empty()) material.emissive = Vec3(options.emission);
  model.Add(std::move(material));
  model.parts.insert(model.parts.end(), parts.begin(), parts.end());
}

}  // namespace forge::kit
