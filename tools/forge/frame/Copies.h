#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The hand-written files that ship as they are (tables, templates, scenes, shaders), and the fonts.
void AddCopyJobs(Plan& plan);

/// The installed file that ships as this font, such as "Fonts/Display.otf".
std::filesystem::path FontSource(const std::string& target);

}  // namespace forge
