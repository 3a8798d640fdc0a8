/*
 * Photographs each gun's model in a studio and returns the pictures as PNG data, keyed by resource
 * path. For each id the layout names the model and its meshes, the model is posed and framed by
 * its own vertices, and the shot is retouched for dark menus. One studio, lit once, serves all the
 * guns, so each model is removed before the next is added.
 */
#include "forge/guns/Icons.h"

#include "engine/render/MeshRenderer.h"
#include "forge/guns/Layout.h"
#include "forge/kit/Canvas.h"
#include "forge/studio/Studio.h"
#include "game/data/WeaponType.h"

namespace forge::guns {
namespace {

// The retouching walks pictures by this size, so the studio has to be given the same one.
constexpr glm::ivec2 kIconSize{720, 372};
constexpr int kSupersampling = 2;
/// Long guns lean to use more of the picture.
constexpr float kLeanDegrees = 11;

void Light(engine::Atmosphere& light) {
  light.sunDirection = {0.65f, 0.75f, 0.25f};
  light.sunColor = {0.74f, 0.7f, 0.64f};
  light.skyLight = {0.7f, 0.74f, 0.84f};
  light.groundLight = {0.36f, 0.35f, 0.36f};
}

/// The gun's own corners; the studio would take a box round each bone.
std::vector<Vec3> Corners(engine::Object& model, const std::vector<std::pair<std::string, Vec3>>& meshes) {
  std::vector<Vec3> corners;
  // A path without a renderer is skipped, since "/Scope" is asked for on every gun. The shift is
  // applied in the mesh's own space, before its owner's transform.
  for (const auto& [path, shift] : meshes) {
    const auto renderer = model.Get<engine::MeshRenderer>(path);
    if (!renderer) continue;
    for (const Vec3& position : renderer->mesh->Positions())
      corners.push_back(renderer->Owner().ToWorld(position + shift));
  }
  return corners;
}

/// The mean cover round each pixel, along one axis.
engine::Picture Smeared(const engine::Picture& picture, glm::ivec2 axis) {
  // Eleven samples along one axis, with those beyond the border clamped to it. Running it along x
  // and then y gives the mean of an 11 by 11 square for 22 reads a pixel. Colour is dropped.
  constexpr int kReach = 5;
  engine::Picture smeared(kIconSize.x, kIconSize.y);
  for (int y = 0; y < kIconSize.y; ++y) {
    for (int x = 0; x < kIconSize.x; ++x) {
      float cover = 0;
      for (int step = -kReach; step <= kReach; ++step) {
        const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + axis * step, glm::ivec2(0), kIconSize - 1);
        cover += picture.At(at.x, at.y).a;
      }
      smeared.Set(x, y, engine::Color().WithAlpha(cover / (2 * kReach + 1)));
    }
  }
  return smeared;
}

/// With lifted shadows and a pale halo, without which a black gun would be lost.
engine::Picture ForDarkMenus(const engine::Picture& icon) {
  constexpr float kGamma = 0.8f, kHaloStrength = 0.6f;
  const Vec3 kHaloColor(0.85f, 0.88f, 0.92f);
  const engine::Picture halo = Smeared(Smeared(icon, {1, 0}), {0, 1});
  return Draw(kIconSize.x, kIconSize.y, [&](Vec2 uv) {
    const glm::ivec2 at = uv * Vec2(kIconSize);
    const engine::Color gun = icon.At(at.x, at.y);
    // Lays the gun over the halo. With gun.a = 0.5 and a halo of 0.5, cover is 0.3 + 0.7 * 0.5 =
    // 0.65, and the gun's share of the colour is 0.5 / 0.65 = 0.77. Where cover is 0 the division
    // is skipped.
    const float cover = Lerp(kHaloStrength * halo.At(at.x, at.y).a, 1.f, gun.a);
    const Vec3 lifted = glm::pow(engine::Rgb(gun), Vec3(kGamma));
    return Vec4(Lerp(kHaloColor, lifted, cover > 0 ? gun.a / cover : 0), cover);
  });
}

engine::Picture DrawIcon(Studio& studio, const Layout& layout) {
  const auto model = studio.AddModel(layout.ModelPath());
  model->Find("Hands")->SetActive(false);
  // The left side has the belts and handles; in a mirror it points right.
  model->SetLocalScale({-1, 1, 1});
  model->SetLocalEuler({-kLeanDegrees, 0, 0});
  std::vector<std::pair<std::string, Vec3>> meshes = {{layout.meshes[0], {}},
                                                      {layout.GunPath() + "/Scope", {}}};
  // The object moved is barrels[1], but the corners are read from meshes[1], so the same shift is
  // handed on for the framing.
  if (layout.IsPair()) {
    const auto second = model->Find(layout.barrels[1]);
    second->SetLocalPosition(Vec3(7, 5, 19) * kCentimetre);
    meshes.emplace_back(layout.meshes[1], second->LocalPosition());
  }
  engine::Picture icon = studio.Shoot(studio.Fit(Corners(*model, meshes), 98, 7, 0.93f));
  studio.Remove(model);
  return ForDarkMenus(icon);
}

}  // namespace

Outputs DrawIcons(const std::filesystem::path& resources) {
  Studio studio(resources, kIconSize, kSupersampling);
  Light(studio.Lighting());
  Outputs icons;
  for (int id = 1; id <= game::kGunCount; ++id) {
    icons["Prefabs/WeaponIcon/" + std::to_string(id) + ".png"] = DrawIcon(studio, Layout::Of(id)).EncodePng();
  }
  return icons;
}

}  // namespace forge::guns
