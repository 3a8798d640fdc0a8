#pragma once

#include "forge/guns/Gun.h"

namespace forge::guns {

/// The gun with this id.
Gun DesignOf(int id);

// Sidearms.cpp
Gun ServicePistol();
Gun M9();
Gun MachinePistol();
Gun Submachine();

// Carbines.cpp
Gun PatrolRifle();
Gun AR15();
Gun Tempest();
Gun AK47();
Gun Dragon();

// ModernRifles.cpp
Gun Scar();
Gun F2000();
Gun Aug();
Gun XM8();
Gun G36();
Gun G36MarkTwo();

// Shotguns.cpp
Gun RiotShotgun();
Gun M870();
Gun Super90();
Gun Hellfire();

// SniperRifles.cpp
Gun LongWatch();
Gun Kar98();
Gun Reaper();

// HeavyWeapons.cpp
Gun Gatekeeper();
Gun MG34();
Gun Minigun();
Gun RocketLauncher();
Gun Flamethrower();

}  // namespace forge::guns
