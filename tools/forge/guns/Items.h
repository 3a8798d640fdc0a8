#pragma once

#include <string>

#include "forge/guns/Assembly.h"

namespace forge::guns {

/// Something thrown, launched or picked up: one mesh named "Body", in world units and large enough to be seen
/// from the fort.
struct Item {
  std::string name;
  Model (*make)();
};

std::vector<Item> Items();

/// A rocket's warhead, from `z` forward, which also sticks out of the launcher.
void Warhead(Assembly& rocket, float z);

}  // namespace forge::guns
