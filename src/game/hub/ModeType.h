/*
 * Declares the two modes, Mission and Hero, as a named enum.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

NAMED_ENUM(ModeType, Mission, Hero);

}  // namespace game
