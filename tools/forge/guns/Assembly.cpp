/*
 * Gathers pieces by group, where a sculpture holds the shapes and paints and the members hold the
 * meshes. Finish() sorts the visible triangles into batches, casts them all into one material, and
 * then adds the mirror images. The other calls work on the group last chosen with On(), and return
 * the assembly so that they can be chained.
 */
#include "forge/guns/Assembly.h"

#include <tuple>

#include "forge/kit/Casting.h"
#include "forge/kit/Noise.h"

namespace forge::guns {
namespace {

constexpr float kGloss = 0.55f;
constexpr float kShadeReach = 1.1f;
constexpr float kHair = 0.01f;

Mesh Flipped(const Mesh& mesh) { return mesh.Placed({}, {}, {-1, 1, 1}); }

Mesh TriangleOf(const Mesh& mesh, int triangle) {
  return {{mesh.Corner(triangle, 0), mesh.Corner(triangle, 1), mesh.Corner(triangle, 2)}, {0, 1, 2}};
}

/// Whether other pieces cover the triangle, judged at a grid of points just above it.
bool IsBuried(const Mesh& triangle, const Sculpture& sculpture) {
  // The grid has 28 points. A point counts as covered only at a distance of -0.1 or less, so the
  // triangle's own surface, 0.1 below the points, does not bury it.
  constexpr int kSteps = 6;
  constexpr float kLift = 0.1f;
  const Vec3 lift = Normalized(triangle.AreaNormal(0)) * kLift, first = triangle.vertices[0].position;
  const Vec3 u = (triangle.vertices[1].position - first) / float(kSteps);
  const Vec3 v = (triangle.vertices[2].position - first) / float(kSteps);
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; i + j <= kSteps; ++j) {
      if (sculpture.Distance(first + lift + u * float(i) + v * float(j)) > -kLift) return false;
    }
  }
  return true;
}

/// Oil, dust and specks of rust over everything, as on the battlefields.
Paint Soiled(Paint paint) {
  // The old colour function is captured before it is replaced. Rust specks are scaled by the oil,
  // so they show only where there is some; with both at 1, the blend towards brown is 0.14 + 0.4 =
  // 0.54.
  paint.color = [clean = paint.color](Vec3 p) {
    const float oil = Ramp(-0.25f, 0.75f, Fractal(p * Vec3(0.3f, 0.4f, 0.2f) + 31.f));
    const float specks = Ramp(0.35f, 0.7f, Noise(p * 2.6f)) * oil;
    return Lerp(clean(p) * Lerp(0.95f, 0.68f, oil), Rgb(0x4d3624), 0.14f * oil + 0.4f * specks);
  };
  return paint;
}

float DensityAt(float z, Span closest) { return z < closest.from ? 0.55f : z > closest.to ? 0.65f : 1; }

}  // namespace

Assembly& Assembly::On(Group group) {
  group_ = group;
  return *this;
}

Assembly& Assembly::Add(const Piece& piece, const Paint& paint) {
  return Join(piece.shape, {piece.mesh, true}, paint);
}

Assembly& Assembly::Pair(const Piece& left, const Paint& paint) {
  // The mesh holds both sides, yet Finish() drops the right one and makes it again from the left.
  return Join(left.shape.Flipped().Mirrored(), {Flipped(left.mesh).Append(left.mesh), true}, paint);
}

Assembly& Assembly::Lone(const Piece& piece, const Paint& paint) {
  return Join(piece.shape, {piece.mesh, false}, paint);
}

Assembly& Assembly::Glow(const Piece& piece, int hex) {
  // Glowing meshes stay out of the sculpture, so they neither bury other triangles nor take up
  // texture.
  glowing_[group_].Append(piece.mesh.Tinted(Rgb(hex)));
  return *this;
}

Assembly& Assembly::Engrave(const Shape& region, float depth, const Paint& paint) {
  return Emboss(region, -depth, paint);
}

Assembly& Assembly::Emboss(const Shape& region, float height, const Paint& paint) {
  groups_[group_].sculpture.Coat(region, height, paint.glow > 0 ? paint : Soiled(paint));
  return *this;
}

Assembly& Assembly::Stain(const Shape& region, const Paint& paint, float softness) {
  groups_[group_].sculpture.Stain(region, paint, softness);
  return *this;
}

Assembly& Assembly::Join(const Shape& shape, Member member, const Paint& paint) {
  groups_[group_].sculpture.Add(shape, Soiled(paint));
  groups_[group_].members.push_back(std::move(member));
  return *this;
}

Assembly::Finished Assembly::Finish(int textureSize, Span closest) const {
  // By group, by whether it stands for its image too, and by density.
  std::map<std::tuple<Group, bool, float>, Mesh> batches;
  for (const auto& [group, work] : groups_) {
    for (const auto& [mesh, symmetric] : work.members) {
      // One density serves the whole mesh, chosen by its centre, so a long piece does not change
      // texel size midway.
      const float density = DensityAt(mesh.Extent().Center().z, closest);
      for (int index = 0; index < mesh.TriangleCount(); ++index) {
        const Mesh triangle = TriangleOf(mesh, index);
        const Bounds box = triangle.Extent();
        // A symmetric piece keeps its triangles at negative x for doubling and loses those at
        // positive x. One that crosses the middle, say from -0.5 to 0.5, is neither: it is kept
        // once, without an image.
        const bool left = symmetric && box.max.x < kHair, right = symmetric && !left && box.min.x > -kHair;
        if (!right && !IsBuried(triangle, work.sculpture)) batches[{group, left, density}].Append(triangle);
      }
    }
  }

  std::vector<Mould> moulds;
  for (const auto& [key, mesh] : batches) {
    const auto& [group, doubled, density] = key;
    moulds.push_back({.sculpture = groups_.at(group).sculpture, .density = density, .ready = mesh});
  }
  Model model;
  Cast(model, moulds, {.textureSize = textureSize, .shadeReach = kShadeReach, .gloss = kGloss});

  Finished finished{.glowing = glowing_, .material = model.materials[0]};
  // Parts are matched to batches by position alone, so the moulds must be made in the map's order,
  // one for each batch.
  auto part = model.parts.begin();
  for (const auto& [key, unpainted] : batches) {
    const auto& [group, doubled, density] = key;
    const Mesh& mesh = part++->levels[0].mesh;
    finished.painted[group].Append(mesh);
    // The image is added only after casting, which is why both sides share their texels.
    if (doubled) finished.painted[group].Append(Flipped(mesh));
  }
  return finished;
}

}  // namespace forge::guns
