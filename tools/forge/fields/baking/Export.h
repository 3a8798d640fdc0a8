#pragma once

#include "forge/fields/baking/Site.h"
#include "forge/frame/Job.h"

namespace forge::fields {

/// A battlefield's model, its sky, and the template Prefabs/Battlefields/<name> that puts them together
/// with the weather, the colliders, the fort and the effects. The site's moving parts are the fort's pieces.
Outputs ExportBattlefield(const std::string& name, const Site& site);

/// A model that the game lights and that looks alike from all sides, as the bytes of a glTF binary. It has
/// no lace. `density` is texels to a unit.
std::string ExportProp(const Site& site, float density);

}  // namespace forge::fields
