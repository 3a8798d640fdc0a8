#pragma once

#include "forge/creatures/Creature.h"

// Each list is in the source file of its name.
namespace forge::creatures {

std::vector<Kind> Walkers();
std::vector<Kind> Wretches();
std::vector<Kind> Heavies();
std::vector<Kind> Bosses();
std::vector<Kind> Quadrupeds();
std::vector<Kind> Crawlers();
std::vector<Kind> Flyers();

/// Not an enemy, but it flies like them. Its wings span 20 units.
Creature Crow();

}  // namespace forge::creatures
