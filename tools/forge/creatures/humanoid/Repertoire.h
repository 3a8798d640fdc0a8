#pragma once

#include "forge/creatures/humanoid/Build.h"

namespace forge::creatures {

/// The clip library of a build: every clip that a two-legged enemy can be asked for.
Model MakeRepertoire(const Build& build);

}  // namespace forge::creatures
