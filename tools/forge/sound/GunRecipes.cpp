/*
 * Turns tables of guns and magazines, plus a set of hand-made actions, into the named recipes that
 * GunRecipes returns. A gun's row and its class together give Shot its numbers, while a magazine's
 * row feeds both MagazineOut and MagazineIn. The handling sounds are short timelines of Clack,
 * Scrape, Knock and Rustle, with start times chosen so that an impact meets the end of a slide.
 * Nothing is rendered while the list is built; that happens when a recipe's function is called
 * with a Synth.
 */
#include "forge/sound/Foley.h"
#include "forge/sound/Recipe.h"

namespace forge::sound {
namespace {

/// What the guns of one class share. The faster they fire, the quieter and drier each shot.
struct GunClass {
  // In decibels. It becomes the recipe's level, to which Master brings the finished shot, so it
  // sets the loudness whatever the layers in Shot add up to.
  float level;
  /// The peaks of the supersonic crack and of the low punch, against the muzzle blast's.
  float crack, punch;
  // The length of the noise and the thump; the bark lasts 0.8 of it.
  float blastSeconds;
  // The length also sets the echo spacing, a seventh of it, and the reverb. The share is used as
  // it is for the echo, doubled for the landscape noise and times 1.6 for the reverb: a sniper's
  // 2.3 and 0.16 give echoes 0.33 seconds apart, noise at 0.32 and reverb at 0.256.
  float tailSeconds, tail;
};

// The values go by position and are all floats, so two swapped by mistake would still compile.
constexpr GunClass kPistol = {-19.5, 0.7, 0.55, 0.17, 0.7, 0.07};
constexpr GunClass kSubmachine = {-24, 0.6, 0.55, 0.11, 0.36, 0.05};
constexpr GunClass kRifle = {-21, 1, 0.7, 0.19, 0.7, 0.07};
constexpr GunClass kMachineGun = {-20, 0.8, 0.95, 0.24, 0.75, 0.08};
constexpr GunClass kShotgun = {-15.5, 0.45, 1, 0.42, 1.2, 0.12};
constexpr GunClass kSniper = {-14.5, 1.3, 0.9, 0.5, 2.3, 0.16};

struct Gun {
  int id;
  GunClass kind;
  float punchHertz;
  /// Where the barrel colours the blast.
  float barkHertz;
  /// The ring of the action, and how long after the shot it closes.
  float actionHertz, actionSeconds;
  float drive;
};

// The id becomes part of the recipe's name and has to be unique. 22 and 23 are left out because
// GunRecipes lists them by hand, as RocketLaunch and Ignition.
constexpr Gun kGuns[] = {
    {1, kPistol, 135, 1050, 2100, 0.045, 2.6},      // Pistol
    {2, kRifle, 112, 1150, 1900, 0.035, 2.6},       // Rifle
    {3, kShotgun, 72, 520, 1100, 0.02, 3.6},        // Shotgun
    {4, kSubmachine, 150, 1300, 2500, 0.028, 2.2},  // Submachine
    {5, kSniper, 70, 760, 1400, 0.012, 3.6},        // Sniper
    {6, kMachineGun, 84, 640, 1250, 0.048, 3.2},    // Machinegun
    {7, kRifle, 88, 680, 1350, 0.06, 3.6},          // AK47
    {8, kSubmachine, 175, 1650, 2900, 0.02, 2},     // M10
    {9, kRifle, 94, 850, 1600, 0.05, 3.2},          // SCAR
    {10, kSniper, 88, 1000, 1750, 0.01, 2.8},       // Kar98K
    {11, kRifle, 128, 1400, 1500, 0.042, 2.2},      // FNF2000
    {12, kPistol, 160, 1450, 2600, 0.038, 2.2},     // M9
    {13, kMachineGun, 98, 900, 1650, 0.04, 3.6},    // MG34
    {14, kRifle, 120, 980, 2300, 0.04, 2.4},        // AUG
    {15, kRifle, 106, 1550, 2050, 0.052, 2.9},      // AR15
    {16, kRifle, 134, 1220, 1750, 0.056, 2.1},      // XM8
    {17, kRifle, 116, 1320, 2450, 0.044, 2.7},      // G36
    {18, kRifle, 101, 1080, 2200, 0.037, 3},        // G362
    {19, kMachineGun, 108, 520, 950, 0.026, 4.2},   // M134
    {20, kShotgun, 82, 680, 1500, 0.075, 3.2},      // M3S90
    {21, kShotgun, 66, 440, 1000, 0.016, 3.9},      // M870
    {24, kShotgun, 58, 600, 1300, 0.065, 4.8},      // M3S90PRO
    {25, kRifle, 97, 1250, 2700, 0.032, 3.9},       // M4A1PRO
    {26, kRifle, 76, 600, 1200, 0.046, 4.4},        // AK47PRO
    {27, kSniper, 56, 580, 1150, 0.014, 4.8},       // AWMPRO
};

Sound Shot(Synth& s, const Gun& gun) {
  const GunClass& kind = gun.kind;
  // The blast, bark and punch are driven together, so they distort as one sound. For gun 1 the
  // bark falls from 1260 to 735 hertz in 0.136 seconds, and the punch enters at 0.55 * 0.7 =
  // 0.385. The f in 0.7f keeps that product a float, as a double computed at run time does not
  // narrow inside braces.
  const Sound report = Mix({{s.Noise(kind.blastSeconds).LowPass({7000, 2200, 1100, 600, 400}).Decay()},
                            {s.Burst(Curve{1.2, 0.7} * gun.barkHertz, kind.blastSeconds * 0.8, 2.2), 0.8},
                            {s.Thump(gun.punchHertz, kind.blastSeconds), kind.punch * 0.7f}})
                           .Drive(gun.drive);
  // What the surroundings send back: noise that dulls from 2.4 to 0.4 times the bark, so a deeper
  // gun also has a darker tail.
  const Sound land = s.Noise(kind.tailSeconds).LowPass(Curve{2.4, 1, 0.6, 0.4} * gun.barkHertz).HighPass(70);
  return Mix({{s.Noise(0.022).HighPass(2200).Decay(0.0001), kind.crack},
              {Sound(report).Echo(kind.tailSeconds / 7, kind.tail, 2)},
              {Clack(s, gun.actionHertz), 0.22, gun.actionSeconds},
              {s.Flicker(land, 16, 0.6).Decay(0.03), kind.tail * 2, 0.02}})
      .Reverb(kind.tailSeconds, kind.tail * 1.6);
}

Sound RocketLaunch(Synth& s) {
  const Sound motor = s.Flicker(s.Noise(1.5).BandPass({2600, 1500, 900, 600}, 1.2), 90, 0.6);
  // No fade at the end is needed, since the gain curve already reaches 0.
  return Mix({{Explosion(s, 0.45)}, {Sound(motor).Gain({1, 0.8, 0.4, 0.15, 0}).Fade(0.05, 0), 0.9, 0.03}});
}

Sound Ignition(Synth& s) {
  return Mix({{Clack(s, 3000), 0.25}, {Flames(s, 900, 0.55).Gain({0, 1, 0.7, 0.3, 0.1, 0}), 1, 0.01}});
}

Sound FlameJet(Synth& s) {
  // Both layers last 3.3 seconds, which leaves Splice 0.3 more than the 3 it is asked for. The
  // seam has to be closed here, because Master neither trims nor fades a loop.
  return Mix({{Flames(s, 750, 3.3)}, {s.Noise(3.3).BandPass(3800, 0.8), 0.16}}).Splice(3);
}

struct Magazine {
  // Goes into the recipe names: "Pistol" gives Guns/PistolMagazineOut and Guns/PistolMagazineIn.
  const char* gunClass;
  /// Small parts ring higher and travel less far.
  float hertz, slideSeconds;
};

constexpr Magazine kMagazines[] = {
    {"Pistol", 2300, 0.07}, {"Submachine", 1950, 0.1}, {"Rifle", 1550, 0.12},
    {"Sniper", 1300, 0.14}, {"MachineGun", 950, 0.19}, {"Flame", 620, 0.24},
};

Sound MagazineOut(Synth& s, const Magazine& magazine) {
  // The catch lets go first, then the slide falls in pitch; in MagazineIn it rises instead.
  return Mix({{Clack(s, magazine.hertz * 1.4), 0.7},
              {Scrape(s, Curve{1.2, 0.8} * magazine.hertz, magazine.slideSeconds * 1.5), 0.45, 0.03},
              {Rustle(s, 0.25), 0.12, magazine.slideSeconds}});
}

Sound MagazineIn(Synth& s, const Magazine& magazine) {
  // The slide lasts exactly until the knock and the clack, so the magazine seats the moment it
  // stops moving.
  return Mix({{Scrape(s, Curve{0.8, 1.2} * magazine.hertz, magazine.slideSeconds), 0.3},
              {Knock(s, magazine.hertz / 6), 0.7, magazine.slideSeconds},
              {Clack(s, magazine.hertz), 1, magazine.slideSeconds}});
}

/// An action drawn back and, `seconds` later, slammed home.
Sound Rack(Synth& s, float hertz, float seconds) {
  // All times are shares of `seconds`. With 0.42 the first scrape runs to 0.147 and its clack
  // falls at 0.139; the second runs from 0.315 to 0.42, where the closing clack and knock land.
  return Mix({{Scrape(s, Curve{0.8, 1.3} * hertz, seconds * 0.35), 0.35},
              {Clack(s, hertz * 1.2), 0.7, seconds * 0.33f},
              {Scrape(s, Curve{1.3, 0.8} * hertz, seconds * 0.25), 0.35, seconds * 0.75f},
              {Clack(s, hertz * 0.85), 1, seconds},
              {Knock(s, hertz / 7), 0.5, seconds}});
}

Sound Bolt(Synth& s) {
  // The rack starts at 0.08 and closes at 0.5, so the last clack follows it by 0.12 seconds.
  return Mix({{Clack(s, 1900), 0.5}, {Rack(s, 1400, 0.42), 1, 0.08}, {Clack(s, 1700), 0.6, 0.62}});
}

Sound ShellInsert(Synth& s) {
  return Mix({{Scrape(s, {900, 1400}, 0.08), 0.4}, {Knock(s, 420), 1, 0.07}, {Clack(s, 2000), 0.6, 0.085}});
}

Sound Belt(Synth& s) {
  // The rounds rattle within the first half second, and the deep clack at 0.58 comes after them.
  return Mix(
      {{s.Scatter(16, 0.5, [&] { return Clack(s, s.About(2800, 0.3)); }), 0.5}, {Clack(s, 900), 1, 0.58}});
}

Sound RocketLoad(Synth& s) {
  return Mix({{Scrape(s, {500, 620, 820}, 0.45), 0.5},
              {s.Ring(Material::kSteel, 260, 0.4), 0.6, 0.43},
              {Clack(s, 1050), 1, 0.44}});
}

Sound Draw(Synth& s) {
  return Mix({{Rustle(s, 0.28), 0.4}, {Clack(s, 2400), 0.4, 0.14}, {Clack(s, 1500), 1, 0.24}});
}

Sound Holster(Synth& s) {
  return Mix({{Clack(s, 1800), 0.5}, {Rustle(s, 0.3), 0.6, 0.02}, {Knock(s, 190), 0.8, 0.22}});
}

Sound Zoom(Synth& s) { return Mix({{Whoosh(s, 1300, 0.16), 0.7}, {Clack(s, 3200), 0.6, 0.11}}); }

Sound Pin(Synth& s) {
  return Mix({{Scrape(s, {2600, 3600}, 0.06), 0.5},
              {s.Ring(Material::kCoin, 3300, 0.4), 0.6, 0.055},
              {Clack(s, 2200), 1, 0.17}});
}

Sound Throw(Synth& s) { return Mix({{Rustle(s, 0.15), 0.25}, {Whoosh(s, 800, 0.34)}}); }

Sound SpinUp(Synth& s) {
  // A share of full speed that drives pitch, filter and clack rate alike, so they climb together:
  // 63 to 420 hertz, 255 to 1700 hertz, and 9 to 60 clacks a second.
  const Curve speed = {0.15, 0.55, 0.8, 0.95, 1, 1};
  return Mix({{s.Ensemble(speed * 420, 0.8).BandPass(speed * 1700, 2)},
              {s.Repeat(speed * 60, 0.8, [&] { return Clack(s, 1200); }), 0.8}})
      .Fade(0.03, 0.25);
}

}  // namespace

Recipes GunRecipes() {
  Recipes recipes = {
      {"Guns/Shot22", level::kHuge, RocketLaunch},
      {"Guns/Shot23", level::kModest, Ignition},
      {"Guns/FlameLoop", level::kClear, FlameJet, Playback::kLoop},
      {"Guns/Slide", level::kSoft, [](Synth& s) { return Rack(s, 2200, 0.17); }},
      {"Guns/Charge", level::kSoft, [](Synth& s) { return Rack(s, 1650, 0.25); }},
      {"Guns/Pump", level::kSoft, [](Synth& s) { return Rack(s, 1000, 0.21); }},
      {"Guns/Bolt", level::kSoft, Bolt},
      {"Guns/ShellInsert", level::kSoft, ShellInsert},
      {"Guns/Belt", level::kSoft, Belt},
      {"Guns/RocketLoad", level::kModest, RocketLoad},
      {"Guns/Draw", level::kSoft, Draw},
      {"Guns/Holster", level::kSoft, Holster},
      {"Guns/Zoom", level::kSoft, Zoom},
      {"Guns/Pin", level::kSoft, Pin},
      {"Guns/Throw", level::kSoft, Throw},
      {"Guns/SpinUp", level::kModest, SpinUp},
  };
  for (const Gun& gun : kGuns) {
    // The lambda holds a reference into kGuns, which stays valid after the return because the
    // table has static storage. Looping over a local copy would leave it dangling; the same goes
    // for kMagazines below.
    recipes.push_back(
        {"Guns/Shot" + std::to_string(gun.id), gun.kind.level, [&](Synth& s) { return Shot(s, gun); }});
  }
  for (const Magazine& magazine : kMagazines) {
    const std::string name = std::string("Guns/") + magazine.gunClass + "Magazine";
    recipes.push_back({name + "Out", level::kFaint, [&](Synth& s) { return MagazineOut(s, magazine); }});
    recipes.push_back({name + "In", level::kSoft, [&](Synth& s) { return MagazineIn(s, magazine); }});
  }
  return recipes;
}

}  // namespace forge::sound
