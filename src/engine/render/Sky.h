#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Adds a dome round the eye that shows the panorama and fades out towards the horizon.
void SubmitSky(DrawList& list, const Texture& panorama, float radius);

}  // namespace engine
