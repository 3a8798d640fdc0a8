#include "forge/guns/Icons.h"

#include "engine/render/MeshRenderer.h"
#include "forge/guns/Layout.h"
#include "forge/studio/Studio.h"
#include "game/data/WeaponType.h"

namespace forge::guns {
namespace {

constexpr glm::ivec2 kIconSize{720, 372};
constexpr int kSupersampling = 2;
/// Long guns lean to use more of the picture.
constexpr float kLeanDegrees = 11;

/// Bright, since the menus are dark.
void Light(engine::Atmosphere& light) {
  light.sunDirection = {0.65f, 0.75f, 0.25f};
  light.sunColor = {0.74f, 0.7f, 0.64f};
  light.skyLight = {0.7f, 0.74f, 0.84f};
  light.groundLight = {0.36f, 0.35f, 0.36f};
}

/// The gun's own corners; the studio would take a box round each bone.
std::vector<Vec3> Corners(engine::Object& model, const std::vector<std::pair<std::string, Vec3>>& meshes) {
  std::vector<Vec3> corners;
  for (const auto& [path, shift] : meshes) {
    const auto renderer = model.Get<engine::MeshRenderer>(path);
    if (!renderer) continue;
    for (const Vec3& position : renderer->mesh->Positions())
      corners.push_back(renderer->Owner().ToWorld(position + shift));
  }
  return corners;
}

engine::Picture DrawIcon(Studio& studio, const Layout& layout) {
  const auto model = studio.AddModel(layout.ModelPath());
  model->Find("Hands")->SetActive(false);
  model->SetLocalEuler({-kLeanDegrees, 0, 0});
  std::vector<std::pair<std::string, Vec3>> meshes = {{layout.meshes[0], {}},
                                                      {layout.GunPath() + "/Scope", {}}};
  if (const auto second = model->Find(kSecondGunBone)) {
    second->SetLocalPosition(Vec3(-7, -1, 24) * kCentimetre);
    meshes.emplace_back(layout.meshes[1], second->LocalPosition());
  }
  engine::Picture icon = studio.Shoot(studio.Fit(Corners(*model, meshes), 98, 7, 0.95f));
  studio.Remove(model);
  return icon;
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
