#pragma once

#include <string_view>

#include "engine/core/Picture.h"

namespace forge {

/// Draws an SVG document at its declared size. Throws, naming the cause, when it is malformed.
engine::Picture DrawSvg(std::string_view document);

/// Gives the clear pixels the colour of the nearest visible ones, so that filtering leaves no dark fringe.
void BleedColor(engine::Picture& picture);

}  // namespace forge
