#pragma once

#include <string>

#include "drive/Driver.h"

namespace drive {

/// Carries out one line of a script and returns the answer, a JSON object on one line. Only a FatalError
/// escapes.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace drive
