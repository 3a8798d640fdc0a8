#pragma once

#include "forge/fields/baking/Builder.h"

namespace forge::fields {

/// Something that moves or bursts, and so cannot be part of the scenery.
struct Machine {
  /// Under Models/Props/.
  std::string name;
  void (*build)(const Builder&);
  /// Texels to a unit.
  float density;
};

const std::vector<Machine>& Machines();

}  // namespace forge::fields
