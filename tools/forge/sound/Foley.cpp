/*
 * Builds stock noises by shaping and layering what the Synth renders: noise, bursts, thumps, rings
 * and tones. Where layers are mixed, the first number after a sound is its gain and the second its
 * start in seconds. Larger noises reuse smaller ones, as Explosion does Rumble and Footfall does
 * Rubble, so a change to a small one is heard in its callers. State lives in the Synth passed in,
 * not here.
 */
#include "forge/sound/Foley.h"

#include <cmath>

namespace forge::sound {

Sound Whoosh(Synth& s, float hertz, float seconds) {
  // The sweep peaks at its third point of five and the gain at its fourth of seven, both exactly
  // halfway, so the noise is highest when it is loudest.
  const Curve sweep = Curve{0.4, 0.8, 1.3, 0.8, 0.45} * hertz;
  return s.Noise(seconds).BandPass(sweep, 1.6).LowPass(sweep * 4).Gain({0, 0.15, 0.6, 1, 0.4, 0.1, 0});
}

Sound Rustle(Synth& s, float seconds) {
  return s.Flicker(s.Noise(seconds).BandPass(1800, 0.6).LowPass(6000), 70, 0.9).Gain({0, 1, 0.7, 0.3, 0});
}

Sound Rumble(Synth& s, float hertz, float seconds) {
  return s.Flicker(s.Noise(seconds).LowPass(hertz).HighPass(35), 11, 0.6).Normalize();
}

Sound Flames(Synth& s, float hertz, float seconds) {
  Sound sparks;
  constexpr float kSparksPerSecond = 28, kSparkSeconds = 0.012;
  for (int i = 0; i < seconds * kSparksPerSecond; ++i) {
    const Sound spark = s.Burst(s.Between(1200, 5000), kSparkSeconds);
    // Cubing turns the range 0.3 to 1 into 0.027 to 1, so most sparks are faint and a few stand
    // out.
    const float gain = std::pow(s.Between(0.3, 1), 3);
    // The latest start leaves two spark lengths, 0.024 seconds, before the end, so `seconds` has
    // to be longer than that.
    sparks.Add(spark, gain, s.Between(0, seconds - 2 * kSparkSeconds));
  }
  return Mix({{Rumble(s, hertz / 3, seconds)},
              {s.Flicker(s.Noise(seconds).BandPass(hertz, 0.7).LowPass(hertz * 6), 23, 0.6), 0.7},
              {sparks, 0.55}});
}

Sound Explosion(Synth& s, float size) {
  // Spread over the whole noise layer, so a larger explosion also cools more slowly.
  const Curve cooling = {6000, 1500, 700, 400, 250, 160, 120};
  return Mix({{s.Burst(2200, 0.08, 0.4), 0.7},
              {s.Thump(58 / std::sqrt(size), 0.6 * size), 0.8},
              {s.Flicker(s.Noise(1.3 * size).LowPass(cooling), 45, 0.7).Decay()},
              {Rumble(s, 170, 2.6 * size).Decay(0.12), 0.55}})
      .Drive(2.8)
      .Echo(0.21 * size, 0.25, 2)
      .Reverb(1.3 * size, 0.3);
}

Sound Clack(Synth& s, float hertz) {
  return Mix({{s.Burst(hertz * 2, 0.025, 0.8)},
              {s.Ring(Material::kSteel, s.About(hertz, 0.04), 0.08), 0.7},
              {s.Burst(hertz / 4, 0.06, 2), 0.6},
              {s.Burst(hertz * 2.6, 0.02, 2), 0.4, s.About(0.013, 0.3)}});
}

Sound Scrape(Synth& s, const Curve& hertz, float seconds) {
  Sound grain = s.Flicker(s.Noise(seconds), 260, 0.9);
  // The filters work in place, so the first band takes a copy. Braced entries are evaluated left
  // to right, which means the copy is made while `grain` is still unfiltered.
  return Mix({{Sound(grain).BandPass(hertz, 5)}, {grain.BandPass(hertz * 2.3, 7), 0.6}})
      .Gain({0, 0.8, 1, 1, 0});
}

Sound Knock(Synth& s, float hertz) {
  return Mix(
      {{s.Ring(Material::kWood, s.About(hertz, 0.03), 0.03 + 24 / hertz)}, {s.Burst(hertz * 3, 0.02), 0.5}});
}

Sound Creak(Synth& s, const Curve& hertz, float seconds) {
  // `hertz` is the rate of the slips, not a pitch: the two fixed bands below give the creak its
  // colour.
  Sound slips = s.Repeat(hertz, seconds, [&] { return s.Burst(1100, 0.004); });
  return Mix({{Sound(slips).BandPass(620, 9)}, {slips.BandPass(1450, 12), 0.7}})
      .Fade(seconds / 4, seconds / 3);
}

Sound Rubble(Synth& s, float hertz, float seconds) {
  return s.Scatter(50 * seconds + 4, seconds, [&] {
    // Even in octaves, from about 0.41 to 2.46; a stone of 2 sounds an octave deeper and lasts
    // twice as long.
    const float stone = std::exp2(s.Between(-1.3, 1.3));
    return s.Burst(hertz / stone, 0.04 * stone, 2.5).LowPass(hertz * 4);
  });
}

Sound Shower(Synth& s, Material material, float hertz, int count, float seconds) {
  const float ringSeconds = material == Material::kCoin ? 0.4 : 0.14;
  return s.Scatter(count, seconds, [&] { return s.Ring(material, s.About(hertz, 0.28), ringSeconds); });
}

Sound Footfall(Synth& s, float size) {
  return Mix({{s.Thump(s.About(95, 0.1) / std::sqrt(size), 0.13 * size)},
              {s.Burst(520 / std::sqrt(size), 0.11 * size).LowPass(1800), 1.3},
              {Rubble(s, 2200 / size, 0.08 * size), 0.25, 0.01}})
      .Drive(2.2);
}

Sound Splat(Synth& s, float size) {
  const Curve squelch = Curve{2400, 700, 1300, 450} * s.About(1 / std::sqrt(size), 0.15);
  return Mix({{s.Thump(120 / std::sqrt(size), 0.12 * size), 0.7},
              {s.Flicker(s.Burst(squelch, 0.28 * size, 2.2), 110, 1)},
              {Bubbles(s, 900, 0.22 * size), 0.25, 0.04}});
}

Sound Crunch(Synth& s, float hertz, float seconds) {
  return s.Scatter(90 * seconds + 3, seconds, [&] { return s.Burst(s.About(hertz, 0.6), 0.018, 3); })
      .Drive(2);
}

Sound Bubbles(Synth& s, float hertz, float seconds) {
  return s.Scatter(35 * seconds + 2, seconds, [&] {
    return s.Tone(Wave::kSine, Curve{1, 1.9} * s.About(hertz, 0.55), 0.05).Decay(0.002);
  });
}

Sound Chimes(Synth& s, float hertz, std::initializer_list<int> semitones, float gap, float ringSeconds) {
  Sound chimes;
  int played = 0;
  for (int semitone : semitones) {
    // Notes start at 0, `gap`, twice `gap` and so on, in list order, and ring on over one another.
    chimes.Add(s.Ring(Material::kBell, SemitonesAbove(hertz, semitone), ringSeconds), 1, gap * played++);
  }
  return chimes.Reverb(ringSeconds, 0.35);
}

Sound Horns(Synth& s, float hertz, std::initializer_list<int> semitones, float seconds) {
  Sound chord;
  for (int semitone : semitones) chord.Add(s.Ensemble(SemitonesAbove(hertz, semitone), seconds, 0.004));
  return chord.LowPass(Curve{3, 9, 7, 5, 4, 3, 2} * hertz).Fade(0.025, seconds * 0.6).Reverb(1.2, 0.4);
}

}  // namespace forge::sound
