#pragma once

#include "forge/guns/Choreography.h"

namespace forge::guns {

/// The text of "Prefabs/Guns/<id>": the model, its animator, and the effects of "Prefabs/Guns/Parts" in their
/// places.
std::string GunTemplate(const Gun& gun, const Layout& layout, const std::vector<Move>& moves);

}  // namespace forge::guns
