/*
 * Turns a gun's id into its design by calling the matching function from a table.
 */
#include "forge/guns/Arsenal.h"

#include <array>

#include "game/data/WeaponType.h"

namespace forge::guns {

Gun DesignOf(int id) {
  static constexpr std::array<Gun (*)(), game::kGunCount> kDesigns = {
      ServicePistol,  PatrolRifle,  RiotShotgun, Submachine, LongWatch, Gatekeeper, AK47,
      MachinePistol,  Scar,         Kar98,       F2000,      M9,        MG34,       Aug,
      AR15,           XM8,          G36,         G36MarkTwo, Minigun,   Super90,    M870,
      RocketLauncher, Flamethrower, Hellfire,    Tempest,    Dragon,    Reaper};
  // Ids start at 1: 1 gives ServicePistol and 7 gives AK47. An id of 0 wraps to a huge index, and
  // at() throws.
  return kDesigns.at(id - 1)();
}

}  // namespace forge::guns
