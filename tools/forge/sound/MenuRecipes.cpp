/*
 * Makes the sounds of the menus, from clicks to rewards and defeat, and lists them by name and
 * level in MenuRecipes. Most are small scores: layers from Foley and the Synth with a gain and a
 * start time, where layers that share a start are heard as one event. Tuned parts are written as
 * semitones above one of the pitch constants, so changing a constant moves the sounds built on it
 * and leaves the rest behind.
 */
#include "forge/sound/Foley.h"
#include "forge/sound/Recipe.h"

namespace forge::sound {
namespace {

// The tuned sounds keep to D, the key of the lobby's music.
constexpr float kLowD = 146.83f, kMiddleD = 2 * kLowD, kHighD = 4 * kLowD, kTopA = 1760;

Sound Coins(Synth& s, int count, float seconds) { return Shower(s, Material::kCoin, 3100, count, seconds); }
Sound Sparkle(Synth& s, float seconds) {
  // The cast rounds down: 0.9 seconds give 23 sparks, and less than 1/26 of a second gives none.
  const auto sparks = static_cast<int>(26 * seconds);
  return Shower(s, Material::kGlass, 4800, sparks, seconds).Reverb(0.8, 0.6);
}

// Controls.

Sound Click(Synth& s) { return Mix({{Knock(s, 820)}, {Clack(s, 2300).LowPass(5000), 0.4}}); }
// Seven and twelve semitones above D are A and the next D.
Sound Select(Synth& s) { return Mix({{Knock(s, 560)}, {Chimes(s, kHighD, {7, 12}, 0.05, 0.22), 0.6}}); }
Sound Refuse(Synth& s) {
  const auto buzz = [&](float hertz) { return s.Ensemble(hertz, 0.12, 0.02).LowPass(900).Fade(0.005, 0.06); };
  // The second buzz starts 0.01 seconds after the first ends and is a fourth lower, A under D.
  return Mix({{Knock(s, 240), 0.7}, {buzz(kLowD)}, {buzz(110), 1, 0.13}});
}
Sound NotReady(Synth& s) { return Mix({{Knock(s, 380)}, {Knock(s, 290), 0.8, 0.085}}).LowPass(2500); }
Sound Equip(Synth& s) {
  return Mix({{Rustle(s, 0.16), 0.35}, {Clack(s, 1700), 0.6, 0.03}, {Clack(s, 1150), 1, 0.12}});
}
Sound Typewriter(Synth& s) {
  // Strokes per second. The uneven rate keeps it from sounding like a machine; it averages 13.5,
  // or about 12 strokes in 0.9 seconds.
  return s.Repeat({11, 17, 9, 16, 13}, 0.9, [&] {
    return Mix({{Clack(s, s.About(2100, 0.15))}, {Knock(s, 430), 0.6}});
  });
}
Sound CountTick(Synth& s) {
  // Two thirds of the top A is 1173 hertz, the D a fifth below it.
  return s.Ring(Material::kWood, kTopA * 2 / 3, 0.045).LowPass(3000).Fade(0.002, 0);
}
Sound HighlightStep(Synth& s) {
  return s.Ring(Material::kBell, kTopA / 2, 0.15).LowPass(3500).Fade(0.002, 0);
}
Sound Shuffle(Synth& s) {
  return Mix({{s.Repeat({22, 45}, 0.28, [&] { return s.Burst(s.About(2400, 0.2), 0.03); })},
              {Whoosh(s, 1500, 0.4), 0.6}});
}

// Money and upgrades.

Sound Buy(Synth& s) {
  // Five semitones above A is D, so the two chimes rise to the key note.
  return Mix(
      {{Clack(s, 1200), 0.7}, {Chimes(s, kTopA, {0, 5}, 0.07, 0.6), 1, 0.05}, {Coins(s, 5, 0.25), 0.5, 0.1}});
}
Sound CoinBurst(Synth& s) { return Mix({{s.Thump(170, 0.1), 0.5}, {Coins(s, 26, 0.75)}}); }
Sound LevelUp(Synth& s) {
  // The horns enter at 0.2, almost together with the last chime at 0.21.
  return Mix(
      {{Chimes(s, kHighD, {0, 5, 7, 12}, 0.07, 0.8)}, {Horns(s, kMiddleD, {0, 7, 12}, 0.6), 0.7, 0.2}});
}
Sound Strengthen(Synth& s) {
  return Mix({{s.Ring(Material::kSteel, kHighD, 0.4), 0.7},
              {s.Ring(Material::kSteel, kTopA / 2, 1), 1, 0.2},
              {s.Thump(95, 0.3), 0.7, 0.2},
              {Sparkle(s, 0.6), 0.25, 0.22}});
}
Sound Star(Synth& s) {
  // The star flies for a second before it lands.
  return Mix({{Sparkle(s, 0.9).Wrap(1).Reverse().Fade(0.3, 0.01), 0.3},
              {Whoosh(s, 2200, 1.1), 0.25, 0.3},
              {s.Thump(110, 0.25), 0.6, 1},
              {Chimes(s, kHighD, {12, 19}, 0.02, 0.9), 1, 1}});
}

// Rewards.

Sound OpenBox(Synth& s) {
  // The creak quickens from 45 to 150 slips a second and ends at 0.41, just as the lid's knock and
  // the chimes come in at 0.4.
  return Mix({{Clack(s, 1000)},
              {Creak(s, {45, 110, 150}, 0.35), 0.5, 0.06},
              {Knock(s, 160), 0.9, 0.4},
              {Chimes(s, kHighD, {0, 7, 12, 14}, 0.04, 0.9), 0.6, 0.4}});
}
Sound GetBox(Synth& s) {
  return Mix({{Knock(s, 140)}, {Clack(s, 800), 0.4}, {Chimes(s, kHighD, {7, 12, 19}, 0.09, 0.8), 0.8, 0.06}});
}
Sound TurnCard(Synth& s) { return Mix({{Whoosh(s, 2100, 0.17), 0.7}, {s.Burst(1600, 0.04), 1, 0.12}}); }
Sound RareCard(Synth& s) {
  // The chimes start at 0.12, the moment the card slaps down in TurnCard. EpicCard times its thump
  // and horns the same way, so all three have to follow if that slap moves.
  return Mix({{TurnCard(s), 0.7}, {Chimes(s, kHighD, {5, 10, 14}, 0.07, 0.9), 1, 0.12}});
}
Sound EpicCard(Synth& s) {
  return Mix({{TurnCard(s), 0.6},
              {s.Thump(73, 0.6), 0.7, 0.12},
              {Horns(s, kLowD, {0, 7, 12, 16}, 1.2), 0.9, 0.12},
              {Chimes(s, kHighD, {0, 7, 12, 16, 19, 24}, 0.06, 1.2), 1, 0.14},
              {Sparkle(s, 1.1), 0.25, 0.3}});
}
Sound Gift(Synth& s) {
  return Mix({{Chimes(s, kHighD, {7, 5, 7, 12, 19}, 0.08, 0.7)}, {Sparkle(s, 0.7), 0.25, 0.25}});
}
Sound WheelSpin(Synth& s) {
  // The wheel runs flat out for 1.2 seconds and takes as long again to stop.
  return Mix({{s.Repeat({24, 24, 24, 15, 4}, 2.3, [&] { return Knock(s, 1050); })},
              {s.Noise(2.2).BandPass({700, 700, 250}, 2).Fade(0.1, 1.2), 0.15}});
}
Sound Settle(Synth& s) {
  return Mix({{Whoosh(s, 900, 0.25), 0.5},
              {Knock(s, 260), 0.9, 0.15},
              {Chimes(s, kHighD, {12, 7, 12}, 0.1, 0.6), 0.8, 0.15}});
}

// Defeat.

Sound GameOver(Synth& s) {
  // The horns' 13 lies a semitone above their 12, and that clash makes the chord sour. The low
  // pass goes over the finished explosion, echo and reverb included, leaving a dull boom.
  return Mix({{Explosion(s, 1.3).LowPass(300), 0.8},
              {Horns(s, kLowD / 2, {0, 7, 12, 13}, 2.6)},
              {Chimes(s, kLowD, {0}, 0, 3), 0.7}});
}
Sound Lose(Synth& s) {
  // Each chord lasts 0.5 seconds and the next comes after 0.42, so they overlap slightly. They
  // step from D down to C and end on D, A and F, a D minor chord; negative semitones reach below
  // `hertz`.
  return Mix({{Horns(s, kLowD, {0, 7}, 0.5)},
              {Horns(s, kLowD, {-2, 5}, 0.5), 1, 0.42},
              {Horns(s, kLowD, {-12, -5, 3}, 1.7), 1, 0.84}});
}

}  // namespace

Recipes MenuRecipes() {
  // Master also constructs the Synth from a recipe's name, so the name is more than a label. None
  // of these asks to loop, so their ends are trimmed and faded there.
  return {
      {"Click", level::kFaint, Click},
      {"Select", level::kSoft, Select},
      {"ClickFail", level::kSoft, Refuse},
      {"isCD", level::kSoft, NotReady},
      {"Equip", level::kSoft, Equip},
      {"Write", level::kSoft, Typewriter},
      {"Number", level::kTick, CountTick},
      {"Ding", level::kFaint, HighlightStep},
      {"Fresh", level::kSoft, Shuffle},
      {"Buy", level::kModest, Buy},
      {"DropMoney", level::kModest, [](Synth& s) { return Coins(s, 8, 0.4); }},
      {"CoinsBomb", level::kModest, CoinBurst},
      {"LevelUp", level::kClear, LevelUp},
      {"Strong", level::kClear, Strengthen},
      {"StarFall", level::kClear, Star},
      {"BoxOpen", level::kClear, OpenBox},
      {"GetBox", level::kClear, GetBox},
      {"OpenCard", level::kSoft, TurnCard},
      {"level2card", level::kModest, RareCard},
      {"level3card", level::kClear, EpicCard},
      {"GiftReiceve", level::kClear, Gift},
      {"RotatePrize", level::kSoft, WheelSpin},
      {"RotateDown", level::kModest, Settle},
      {"GameOver", level::kLoud, GameOver},
      {"lose", level::kClear, Lose},
  };
}

}  // namespace forge::sound
