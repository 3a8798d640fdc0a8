#pragma once

#include <string_view>

#include "forge/frame/Job.h"

namespace forge::creatures {

/// A template for each row of the enemy table: its body, with the component, effects and weapon that the row
/// calls for. Made from the table so that the two cannot disagree.
Outputs EnemyTemplates(std::string_view table);

}  // namespace forge::creatures
