#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// The theme's colour of this name, for code that colours what a template laid out. Throws for an unknown
/// one.
Color ThemeColor(std::string_view name);

}  // namespace engine
