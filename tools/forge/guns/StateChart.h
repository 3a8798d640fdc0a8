#pragma once

#include <nlohmann/json_fwd.hpp>

#include "forge/guns/Choreography.h"

namespace forge::guns {

/// The fields of a gun's Animator, with the states that the player's controller waits for.
nlohmann::ordered_json StateChart(const Gun& gun, const Layout& layout, const std::vector<Move>& moves);

}  // namespace forge::guns
