#pragma once

#include <string>

#include "forge/kit/Model.h"

namespace forge::kit {

/// The model as the bytes of a glTF binary. Throws when a part names a parent or material that is missing.
std::string EncodeGlb(const Model& model);

}  // namespace forge::kit
