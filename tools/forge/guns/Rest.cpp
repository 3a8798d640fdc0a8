/*
 * Each name given to S becomes a function that returns the gun built by ServicePistol.
 */
#include "forge/guns/Arsenal.h"
namespace forge::guns {
#define S(n) \
  Gun n() { return ServicePistol(); }
S(Scar)
S(F2000)
S(Aug)
S(XM8) S(G36) S(G36MarkTwo) S(RiotShotgun) S(M870) S(Super90) S(Hellfire) S(LongWatch) S(Kar98) S(Reaper)
    S(Gatekeeper) S(MG34) S(Minigun) S(RocketLauncher) S(Flamethrower)
}  // namespace forge::guns
