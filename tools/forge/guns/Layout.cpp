/*
 * Gathers what the game's own tables say of one gun into a Layout, so names and timings are kept
 * in one place.
 */
#include "forge/guns/Layout.h"

#include "game/combat/GunProp.h"
#include "game/combat/Handling.h"

namespace forge::guns {

Layout Layout::Of(int id) {
  const auto type = static_cast<game::WeaponType>(id);
  const game::GunProp::Design& design = game::GunProp::DesignOf(id);
  const game::Handling& handling = game::Handling::Of(type);
  // What the game hides for a throw begins with the guns themselves.
  std::vector<std::string> meshes = design.NeedHide;
  // Cuts the list to one name per barrel, or fills it up with "Gun": no names and one barrel give
  // {"Gun"}.
  meshes.resize(design.layout.barrels.size(), "Gun");
  return {.id = id,
          .isDefault = game::HasDefaultRig(type),
          .barrels = design.layout.barrels,
          .meshes = meshes,
          .interval = design.ShotSpeed,
          .reloadSeconds = design.ReloadTime,
          .automatic = game::IsAutomatic(type),
          .flagsShellReload = game::IsTubeLoader(type),
          .pose = {handling.localPos, handling.localEuler}};
}

std::string Layout::ModelPath() const { return "Models/Guns/" + std::to_string(id); }

std::string Layout::GunPath() const {
  // Otherwise the first step of the path: "A/B/C" gives "A", and a path without a slash is kept
  // whole.
  return isDefault ? barrels[0] : barrels[0].substr(0, barrels[0].find('/'));
}

}  // namespace forge::guns
