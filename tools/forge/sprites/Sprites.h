#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// A PNG for every SVG in the content, with a .json beside it when the root element has a `data-border`.
void AddSpriteJobs(Plan& plan);

}  // namespace forge
