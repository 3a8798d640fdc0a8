/*
 * Builds meshes, a cast model and a posed skeleton and measures them instead of comparing them
 * with stored results. Meshes are judged by their signed volume, which goes wrong when a triangle
 * is absent or faces inwards. The casting is checked vertex by vertex against its own picture, and
 * the limb by where its joints end up.
 */
#include <gtest/gtest.h>

#include "forge/kit/Casting.h"
#include "forge/kit/Mesher.h"
#include "forge/kit/Solids.h"

namespace forge::kit {
namespace {

/// Right only for a closed mesh whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  // A closed mesh gives the same sum from every point, so one away from the origin lets a gap
  // show.
  const Vec3 anywhere(3, -7, 11);
  float volume = 0;
  for (int i = 0; i < mesh.TriangleCount(); ++i) {
    // Adds the signed tetrahedron between the triangle and that point. The divisor is 6 because
    // the normal is taken to be twice the triangle's area long.
    volume += glm::dot(mesh.Corner(i, 0).position - anywhere, mesh.AreaNormal(i)) / 6;
  }
  return volume;
}

Mesh SurfaceOf(const Shape& shape) { return Polygonise(Sculpture().Add(shape, Plain(0)), 0.06f); }

TEST(Kit, MeshesAreClosedFaceOutwardsAndHaveTheirShapesVolume) {
  const std::vector<Vec2> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 0}};
  const Shape cube = Block({}, Vec3(1));
  // The volumes come from geometry: the limb, for one, is a cylinder of 3 pi and two half balls,
  // together 4 pi / 3, which makes 13 pi / 3.
  const std::vector<std::tuple<const char*, Mesh, float>> cases = {
      {"egg", SurfaceOf(Egg({1, 2, 3}, {1, 2, 0.5f}, {30, 40, 0})), 4 * kPi / 3},
      {"limb", SurfaceOf(Limb({}, 1, {0, 3, 0}, 1)), 13 * kPi / 3},
      {"bored cube", SurfaceOf(cube.Without(Rod({0, -2, 0}, {0, 2, 0}, 0.5f))), 8 - kPi / 2},
      {"separate pieces", SurfaceOf(cube.At({2, 0, 0}).Repeated({0, 0, 3}, 2).Mirrored()), 32},
      {"slab", SurfaceOf(Slab(ell, 1)), 8},
      {"spindle", SurfaceOf(Spindle({{0, 1}, {3, 0}})), kPi},
      {"box", BoxMesh({5, 0, 0}, {1, 2, 3}), 48},
      {"mirrored chamfered box", BoxMesh({}, {1, 2, 3}, 0.05f).Placed({}, {}, {-1, 1, 1}), 48},
      {"concave extrusion", ExtrudedMesh(ell, 2, 0), 8},
      {"lathe", LatheMesh({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, 48), 2 * kPi},
      {"tube", TubeMesh({{{}, 1}, {{2, 0, 0}, 1}}, 48), 2 * kPi},
  };
  for (const auto& [name, mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
}

TEST(Kit, EveryLevelOfACastingShowsThePaintOfItsOwnPlace) {
  Sculpture sculpture;
  sculpture.On(0).Add(Limb({0, -4, 0}, 1, {}, 1), Plain(0xff0000));
  sculpture.On(1).Add(Limb({}, 1, {0, 4, 0}, 1), Plain(0xff0000));
  sculpture.Coat(Layer(0, 9), 0.1f, Plain(0x0000ff));
  Model model;
  Cast(model,
       {{.name = "bar", .sculpture = sculpture, .cell = 0.1f, .triangles = {400, 80}, .jointSoftness = 0.5f}},
       {.textureSize = 128, .levelsBelow = {0.2f}});

  ASSERT_EQ(model.parts.at(0).levels.size(), 2u);
  EXPECT_NEAR(model.parts[0].levels[1].mesh.TriangleCount(), 80, 8);
  for (const Part::Level& level : model.parts[0].levels) {
    for (const Vertex& vertex : level.mesh.vertices) {
      // Near the joint both the colour and the bone weights change over, so only vertices well
      // away from it have one right answer.
      if (std::abs(vertex.position.y) < 1.5f) continue;
      const bool isUpper = vertex.position.y > 0;
      const engine::Color texel = model.materials[0].texture.picture.At(vertex.uv.x * 128, vertex.uv.y * 128);
      EXPECT_GT(isUpper ? texel.b - texel.r : texel.r - texel.b, 0.4f);
      EXPECT_EQ(vertex.bones[0], isUpper);
      EXPECT_EQ(vertex.weights[0], 1);
    }
  }
}

TEST(Kit, ALimbReachesItsTargetAndFoldsTheWayItIsTold) {
  Skeleton skeleton;
  const int body = skeleton.Add("body", Skeleton::kNone, {0, 10, 0});
  const int knee = skeleton.Add("knee", skeleton.Add("hip", body, {1, 10, 0}), {1, 5, 0.5f});
  const int foot = skeleton.Add("foot", knee, {1, 0, 0});
  Pose pose(skeleton);
  // The body turns first, so Reach has to work from a hip that has already moved.
  pose.Turn(body, {20, 70, 0}).Reach(foot, {2, 4, 1}, kRight);
  EXPECT_LT(glm::distance(pose.Position(foot), {2, 4, 1}), 1e-3f);
  EXPECT_GT(pose.Position(knee).x, 4);
  EXPECT_GT((pose.Rotation(knee) * kForward).x, 0.3f) << "the shin is twisted";

  // The hip is about 10 up and the two bones are about 5 each, so the stretched limb ends near
  // height 0.
  pose.Reach(foot, {0, -90, 0}, kForward);
  EXPECT_NEAR(pose.Position(foot).y, 0, 0.5f) << "a target out of reach straightens the limb";
}

}  // namespace
}  // namespace forge::kit
