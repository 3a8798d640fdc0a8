/*
 * Synthesises four sounds and lists them with their levels as recipes. The helicopter and the
 * train are loops: their beats are repeated over four seconds and wrapped to that length, while
 * their steady layers are made longer and spliced down to it. The cannon and the plane are not
 * marked as loops, and curves shape the plane's passing from start to end.
 */
#include "forge/sound/Foley.h"
#include "forge/sound/Recipe.h"

namespace forge::sound {
namespace {

constexpr float kLoopSeconds = 4;
// Half a second more than the loop leaves Splice material to spare for the join.
constexpr float kSteadySeconds = kLoopSeconds + 0.5f;

Sound Helicopter(Synth& s) {
  const auto blade = [&] {
    return Mix({{s.Thump(62, 0.1)}, {s.Burst({900, 250}, 0.1).LowPass(2500).Fade(0.004, 0)}});
  };
  return Mix({{s.Repeat(12, kLoopSeconds, blade).Wrap(kLoopSeconds)},
              {Rumble(s, 420, kSteadySeconds).Splice(kLoopSeconds), 0.4},
              {s.Ensemble(96, kSteadySeconds).LowPass(700).Splice(kLoopSeconds), 0.2},
              {s.Noise(kSteadySeconds).BandPass(3300, 30).Splice(kLoopSeconds), 0.07}});
}

Sound Train(Synth& s) {
  const auto wheel = [&] {
    return Mix({{Knock(s, 130)}, {s.Ring(Material::kSteel, s.About(390, 0.05), 0.16), 0.5}});
  };
  // Four strikes in two pairs 0.12 s apart: at 0 and 0.12, then at 0.38 and 0.5. Calling wheel()
  // for each draws its pitch anew.
  const auto railJoint = [&] {
    return Mix({{wheel(), 0.8}, {wheel(), 1, 0.12}, {wheel(), 0.6, 0.38}, {wheel(), 0.8, 0.5}});
  };
  return Mix({{s.Repeat(1, kLoopSeconds, railJoint).Reverb(0.6, 0.3).Wrap(kLoopSeconds)},
              {Rumble(s, 220, kSteadySeconds).Splice(kLoopSeconds), 0.6},
              {Scrape(s, 1300, kSteadySeconds).Splice(kLoopSeconds), 0.1}});
}

Sound Cannon(Synth& s) { return Mix({{Explosion(s, 1.5).Echo(0.55, 0.3, 2)}, {Clack(s, 480), 0.3, 0.35}}); }

Sound Plane(Synth& s) {
  constexpr float kSeconds = 5;
  // Its pitch falls as it passes overhead.
  const Curve passing = {1.3, 1.3, 1.27, 1.1, 0.8, 0.72, 0.7, 0.7};
  const Sound jet = s.Noise(kSeconds).LowPass({500, 1200, 3000, 6000, 2600, 1100, 600, 300});
  // One curve scales both tones, so they fall together: the upper from 2600 * 1.3 = 3380 Hz to
  // 1820, the lower from 169 to 91.
  return Mix({{Sound(jet).Add(jet, 0.7, 0.002)},
              {s.Noise(kSeconds).BandPass(passing * 2600, 35).Gain({1, 1, 0.2, 0}), 0.4},
              {s.Ensemble(passing * 130, kSeconds, 0.02).LowPass(900), 0.25},
              {Rumble(s, 200, kSeconds).Gain({0.2, 0.5, 1, 1}), 0.7}})
      .Gain({0, 0.1, 0.35, 1, 0.85, 0.45, 0.2, 0.07, 0});
}

}  // namespace

Recipes WorldRecipes() {
  return {
      {"World/Helicopter", level::kClear, Helicopter, Playback::kLoop},
      {"World/Train", level::kClear, Train, Playback::kLoop},
      {"World/Cannon", level::kHuge, Cannon},
      {"World/Plane", level::kLoud, Plane},
  };
}

}  // namespace forge::sound
