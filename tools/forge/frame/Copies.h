#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The hand-written files that ship as they are (tables, templates, scenes, shaders), and the fonts.
void AddCopyJobs(Plan& plan);

}  // namespace forge
