/*
 * Names the kinds of obstacle: a barrel and a bucket.
 */
#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

NAMED_ENUM(ObstacleType, BombBarrel, SlowDownBucket);

}  // namespace game
