#include "forge/guns/Layout.h"

#include <array>

#include "game/combat/Handling.h"

namespace forge::guns {
namespace {

struct Row {
  float interval, reloadSeconds;
  std::vector<std::string> meshes{"Gun"};
  std::string gunBone = "Bone001";
};

const std::array<Row, game::kGunCount> kRows{{
    {0.3f, 1.1f},
    {0.08f, 1.5f},
    {0.6f, 0.8f},
    {0.06f, 2},
    {2, 3.5f},
    {0.1f, 6},
    {0.16f, 2, {"AK47"}},
    {0.04f, 1.5f, {"UMP9_00", "UMP9_01"}},
    {0.12f, 1.5f, {"scar"}},
    {1, 2.5f, {"98K"}},
    {0.12f, 2, {"FN F2000"}},
    {0.2f, 2, {"M9"}},
    {0.1f, 2, {"MG -34"}, "Bone004"},
    {0.1f, 1.5f, {"AUG"}},
    {0.12f, 1.5f, {"AR-15"}},
    {0.13f, 2, {"Scar_L"}},
    {0.1f, 2, {"Scar_S"}},
    {0.1f, 2, {"Scar_R"}},
    {0.08f, 3.5f, {"加特林"}, "Bone005"},
    {0.6f, 0.5f, {"M870P"}},
    {0.6f, 0.5f, {"M870"}},
    {1, 4},
    {0.2f, 3.5f, {"Flamethrower"}},
    {0.6f, 0.5f, {"M870P"}},
    {0.08f, 1.5f},
    {0.1f, 2, {"AK47"}},
    {2, 3.5f},
}};

}  // namespace

Layout Layout::Of(int id) {
  using enum game::WeaponType;
  const auto type = static_cast<game::WeaponType>(id);
  const Row& row = kRows.at(id - 1);
  const game::Handling& handling = game::Handling::Of(type);
  const bool single =
      game::IsShotgun(type) || type == Pistol || type == Sniper || type == Kar98K || type == AWMPRO;
  return {.id = id,
          .isDefault = game::HasDefaultRig(type),
          .gunBone = row.gunBone,
          .meshes = row.meshes,
          .interval = row.interval,
          .reloadSeconds = row.reloadSeconds,
          .automatic = !single,
          .flagsShellReload = game::IsTubeLoader(type),
          .pose = {handling.localPos, handling.localEuler}};
}

std::string Layout::ModelPath() const { return "Models/Guns/" + std::to_string(id); }

std::string Layout::GunPath() const { return isDefault ? "BSP_rig/BSP_rig_Gun" : gunBone; }

}  // namespace forge::guns
