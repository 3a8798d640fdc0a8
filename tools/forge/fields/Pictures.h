#pragma once

#include "forge/frame/Job.h"

namespace forge::fields {

/// The stage page's and the loading screen's backgrounds of battlefield `number`, counted from 1.
Outputs Pictures(const std::filesystem::path& resources, const std::string& battlefield, int number);

}  // namespace forge::fields
