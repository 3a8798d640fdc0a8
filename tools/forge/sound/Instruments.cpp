/*
 * Renders single notes for a band, one function per instrument, and pairs each function with its
 * place in the mix in the constants at the end. The functions share one signature because
 * Instrument stores a plain function pointer, which is why drums accept numbers they do not use.
 * Several sustained instruments render a little more than `seconds`, so that much of their release
 * falls after the note's end and overlaps the next one.
 */
#include "forge/sound/Instruments.h"

#include "forge/sound/Foley.h"
#include "forge/sound/Voice.h"

namespace forge::sound {
namespace {

Sound Kick(Synth& s, float, float) {
  return Mix({{s.Thump(56, 0.26)}, {s.Burst(2600, 0.015), 0.3}}).Drive(1.8);
}

Sound Snare(Synth& s, float, float) {
  return Mix({{s.Thump(185, 0.13), 0.7}, {s.Burst(3000, 0.27, 0.45)}}).Drive(1.8);
}

Sound Hat(Synth& s, float, float) { return s.Burst(9000, 0.07, 1.5).HighPass(5000); }

Sound Cymbal(Synth& s, float, float) {
  return Mix({{s.Burst({6500, 4500}, 2.6, 0.8)}, {s.Ring(Material::kSteel, 1900, 1.8), 0.12}});
}

Sound WarDrum(Synth& s, float, float) {
  return Mix({{s.Thump(78, 0.6)}, {s.Ring(Material::kWood, 128, 0.35), 0.5}, {s.Burst(600, 0.08), 0.5}});
}

Sound Anvil(Synth& s, float, float) {
  return Mix({{s.Ring(Material::kSteel, 740, 0.4)}, {Clack(s, 1500), 0.6}});
}

Sound Swell(Synth& s, float, float seconds) {
  // Reversing turns a burst that falls from 4500 to 500 hertz into one that rises, and the short
  // fade closes its loud end. Unlike the other drums it does use `seconds`.
  return s.Burst({4500, 500}, seconds, 1.2).Reverse().Fade(0, 0.02);
}

Sound Bass(Synth& s, float hertz, float seconds) {
  return Mix({{s.Tone(Wave::kSaw, hertz, seconds).LowPass({1400, 520, 330}, 1.6)},
              {s.Tone(Wave::kSine, hertz, seconds), 0.35}})
      .Drive(1.8)
      .Fade(0.004, 0.03);
}

Sound Drone(Synth& s, float hertz, float seconds) {
  // A note of 2 seconds is rendered as 2.6 and starts its 0.8 second release at 1.8.
  const float held = seconds + 0.6f;
  return Mix({{s.Ensemble(hertz, held).LowPass({160, 420, 180}, 1.5)},
              {s.Tone(Wave::kSine, hertz, held), 0.4}})
      .Fade(0.4, 0.8);
}

/// A power chord through an overdriven amplifier. Short notes are damped with the palm.
Sound Guitar(Synth& s, float hertz, float seconds) {
  constexpr float kDampedBelowSeconds = 0.15f;
  const float held = seconds + 0.02f;
  Sound strings;
  // Root, fifth and octave; 1.498 is seven tempered semitones. The strings are summed before the
  // drive, so they distort against each other as a chord.
  for (float interval : {1.f, 1.498f, 2.f})
    strings.Add(s.PluckedString(s.About(hertz * interval, 0.002), held));
  if (seconds < kDampedBelowSeconds) strings.LowPass({1500, 400, 200}).Decay();
  // The low passes come after the drive because it adds harmonics that they have to tame.
  return strings.Drive(16).HighPass(95).LowPass(3600, 1.1).LowPass(4800).Fade(0.002, 0.03);
}

Sound Strings(Synth& s, float hertz, float seconds) {
  return s.Ensemble(hertz, seconds + 0.5f).LowPass({900, 2100, 1700, 900}).Fade(0.35, 0.7);
}

Sound Choir(Synth& s, float hertz, float seconds) {
  Sound choir;
  // Two singers of different `length`, each slightly off pitch in its own way, so they do not
  // merge into one.
  for (float length : {0.92f, 1.05f}) {
    choir.Add(Voice(s, {s.About(hertz, 0.003), length, 0, 0.12}, {seconds + 0.5f, "oaao", 1, 1}));
  }
  return choir.Fade(0.45, 0.7);
}

Sound Horn(Synth& s, float hertz, float seconds) {
  // The filter follows the note, so high and low notes are equally bright: at 220 hertz it opens
  // from 550 to 1320 and settles at 660.
  return s.Ensemble(hertz, seconds + 0.08f, 0.003).LowPass(Curve{2.5, 6, 5, 4, 3} * hertz).Fade(0.03, 0.12);
}

Sound Lead(Synth& s, float hertz, float seconds) {
  const float held = seconds + 0.04f;
  // Starts 1% flat and slides up to pitch in the first ninth; the wobble begins after four ninths.
  // The points stretch with the note, so a longer one wavers more slowly.
  const Curve vibrato = Curve{0.99, 1, 1, 1, 1.006, 0.994, 1.008, 0.992, 1.008, 0.994} * hertz;
  return Mix({{s.Tone(Wave::kSaw, vibrato, held)}, {s.Tone(Wave::kSquare, vibrato * 1.004, held), 0.6}})
      .LowPass(2600, 1.3)
      .Fade(0.012, 0.06)
      .Echo(0.3, 0.28, 2);
}

Sound Pulse(Synth& s, float hertz, float seconds) {
  return s.Ensemble(hertz, seconds + 0.16f).LowPass({4200, 1200, 600, 400}, 2.2).Decay(0.002);
}

Sound Piano(Synth& s, float hertz, float seconds) {
  const float held = seconds + 1.6f;
  return Mix({{s.PluckedString(hertz, held)},
              {s.PluckedString(hertz * 1.002, held), 0.7},
              {s.Tone(Wave::kSine, hertz, held), 0.5}})
      .LowPass({2600, 900, 600})
      .Decay(0.003);
}

Sound Bell(Synth& s, float hertz, float seconds) {
  return s.Ring(Material::kBell, hertz, seconds + 2).Fade(0.002, 0);
}

}  // namespace

// The header's extern declarations give these constants external linkage; a const at namespace
// scope is otherwise private to its source file. Fields have to be named in the order the struct
// declares them, and those left out keep its defaults.
const Instrument kKick = {.play = Kick, .level = -3};
const Instrument kSnare = {.play = Snare, .level = -4, .reverb = 0.3};
const Instrument kHat = {.play = Hat, .level = -14, .pan = 0.35};
const Instrument kCymbal = {.play = Cymbal, .level = -9, .reverb = 0.2, .doubled = true};
const Instrument kWarDrum = {.play = WarDrum, .level = -4, .pan = -0.15, .reverb = 0.4};
const Instrument kAnvil = {.play = Anvil, .level = -13, .pan = -0.45, .reverb = 0.7};
const Instrument kSwell = {.play = Swell, .level = -9, .reverb = 0.5, .doubled = true};
const Instrument kBass = {.play = Bass, .level = -6};
const Instrument kDrone = {.play = Drone, .level = -6};
// The doubled instruments have no pan, as they already fill both sides.
const Instrument kGuitar = {.play = Guitar, .level = -6, .reverb = 0.08, .doubled = true};
const Instrument kStrings = {.play = Strings, .level = -11, .reverb = 0.5, .doubled = true};
const Instrument kChoir = {.play = Choir, .level = -11, .reverb = 0.7, .doubled = true};
const Instrument kHorn = {.play = Horn, .level = -3, .pan = -0.2, .reverb = 0.5};
const Instrument kLead = {.play = Lead, .level = -4, .pan = 0.15, .reverb = 0.35};
const Instrument kPulse = {.play = Pulse, .level = -11, .reverb = 0.3, .doubled = true};
const Instrument kPiano = {.play = Piano, .level = -6, .pan = -0.25, .reverb = 0.6};
const Instrument kBell = {.play = Bell, .level = -5, .pan = 0.3, .reverb = 0.8};

}  // namespace forge::sound
