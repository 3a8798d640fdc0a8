/*
 * Makes the sounds of hits, blasts, the fort and skills by laying generated parts over each other.
 * A layer in a Mix is a sound, then its gain, then its start in seconds; left out, these are full
 * gain and the very beginning. Filters and echoes after the closing bracket of a Mix work on the
 * sum, those inside on one layer. BattleRecipes only pairs the functions with clip names and
 * levels, so listing the recipes makes no sound yet.
 */
#include "forge/sound/Foley.h"
#include "forge/sound/Recipe.h"

namespace forge::sound {
namespace {

// Bullets landing.

Sound HitEarth(Synth& s) {
  // Burst and thump start together as one blow; the rubble follows 20 ms later.
  return Mix({{s.Burst(700, 0.07, 0.6)}, {s.Thump(130, 0.07), 0.5}, {Rubble(s, 2800, 0.28), 0.4, 0.02}});
}
Sound HitWood(Synth& s) { return Mix({{Knock(s, 310)}, {Crunch(s, 2300, 0.06), 0.35, 0.005}}); }
Sound HitMetal(Synth& s) {
  // The band slides down from 4200 to 2200 Hz, which makes a falling whine out of plain noise.
  const Sound ricochet = s.Noise(0.35).BandPass({4200, 2900, 2200}, 40).Decay(0.02);
  return Mix({{s.Burst(4000, 0.02)}, {s.Ring(Material::kSteel, 880, 0.45), 0.9}, {ricochet, 0.25, 0.02}});
}
Sound LimbBreak(Synth& s) { return Mix({{Crunch(s, 1300, 0.11)}, {Splat(s, 1.1), 0.8, 0.02}}); }
Sound HeadBurst(Synth& s) {
  // Drive comes after the Mix, so the three layers distort together as one sound.
  return Mix({{Knock(s, 640), 0.8}, {Crunch(s, 2000, 0.07), 0.7}, {Splat(s, 1.6), 1, 0.015}}).Drive(2);
}
Sound SkullSplit(Synth& s) {
  // The small splat at 0.42 comes long enough after the one at 0.03 to be heard as a second event.
  return Mix({{Crunch(s, 900, 0.18)}, {Splat(s, 2.1), 0.9, 0.03}, {Splat(s, 0.6), 0.4, 0.42}});
}
Sound BloodSpray(Synth& s) {
  return Mix({{s.Burst({3200, 1700}, 0.9, 1.5).Tremolo(7, 0.8)}, {Bubbles(s, 750, 0.7), 0.5}});
}

// Blasts and fire.

Sound Grenade(Synth& s) { return Mix({{Explosion(s, 1)}, {Rubble(s, 1800, 1.3), 0.12, 0.3}}); }
Sound GasBottle(Synth& s) {
  return Mix({{Explosion(s, 1.2)},
              {s.Ring(Material::kSteel, 190, 1.4), 0.4},
              {Shower(s, Material::kSteel, 1100, 9, 1.1), 0.14, 0.4}});
}
// Both layers last 3.2 seconds, so neither drops out early. The gain holds at 0.7 and then climbs
// to 1, to build up to the burst.
Sound GasLeak(Synth& s) {
  // It burns for three seconds before the bottle bursts.
  return Mix({{Flames(s, 800, 3.2)}, {s.Noise(3.2).BandPass({2600, 3100, 4600}, 4), 0.45}})
      .Gain({0.7, 0.7, 1})
      .Fade(0.06, 0.3);
}
Sound FireBomb(Synth& s) {
  // The glass breaks first, and the blast 0.06 seconds later is kept below 900 Hz so that it
  // doesn't cover the shards.
  return Mix({{Shower(s, Material::kGlass, 3000, 22, 0.35), 0.6},
              {Explosion(s, 0.6).LowPass(900), 0.8, 0.06},
              {Flames(s, 800, 3).Gain({1, 0.6, 0.35, 0.2, 0}).Fade(0.18, 0), 1, 0.05}});
}
Sound FlashBomb(Synth& s) {
  // The slow fade-in takes away the strike of the coin, leaving a ring that swells out of the
  // blast.
  return Mix(
      {{Explosion(s, 0.4).HighPass(220)}, {s.Ring(Material::kCoin, 3100, 2.6).Fade(0.2, 0), 0.09, 0.05}});
}
Sound FrostBomb(Synth& s) {
  return Mix({{s.Thump(90, 0.3), 0.7},
              {s.Noise(2).BandPass({6000, 3000, 1800}, 1.3).Decay(0.02)},
              {Shower(s, Material::kGlass, 4300, 40, 1.5), 0.4, 0.08},
              {Crunch(s, 3000, 0.7), 0.3, 0.2}})
      .Reverb(1.2, 0.3);
}
// One size drives both layers: the table's 0.65 and 1.15 ask for splats of 1.95 and 3.45.
Sound BodyBlast(Synth& s, float size) { return Mix({{Explosion(s, size)}, {Splat(s, 3 * size), 0.7, 0.03}}); }
Sound RockBurst(Synth& s) {
  return Mix({{Footfall(s, 3)}, {Crunch(s, 1000, 0.15), 0.8}, {Rubble(s, 1000, 0.9), 0.6, 0.05}});
}
Sound ProjectileBurst(Synth& s) {
  return Mix({{Explosion(s, 0.42)}, {Flames(s, 1700, 0.8).Decay(0.03), 0.5}});
}
Sound GrenadeRound(Synth& s) {
  return Mix({{s.Thump(150, 0.22)},
              {s.Burst({520, 300}, 0.2, 9), 0.9},
              {Clack(s, 1300), 0.4},
              {Whoosh(s, 1100, 0.5), 0.2, 0.05}})
      .Drive(1.8)
      .Reverb(0.7, 0.2);
}
Sound SlowBullet(Synth& s) {
  // The filter closes from 1500 to 150 Hz while the flutter slows from 26 to 7 a second, so the
  // shot seems to run down.
  return Mix(
      {{Explosion(s, 0.9).LowPass({1500, 300, 150})}, {Whoosh(s, 700, 1.3).Tremolo({26, 7}, 0.6), 0.6}});
}

// The fort.

Sound FortBlow(Synth& s) {
  return Mix(
      {{Footfall(s, 1.7)}, {Knock(s, 170), 0.9}, {Shower(s, Material::kSteel, 700, 4, 0.2), 0.2, 0.03}});
}
Sound WallFall(Synth& s) {
  // Crunch and creak are the wall giving way; the heavy layers wait until 0.2 to 0.24, when it
  // lands.
  return Mix({{Crunch(s, 750, 0.25), 0.8},
              {Creak(s, {70, 35}, 0.4), 0.4},
              {Footfall(s, 4), 1, 0.22},
              {Rubble(s, 650, 1.4), 0.7, 0.24},
              {Rumble(s, 150, 1.8).Decay(0.05), 0.6, 0.2}})
      .Reverb(1, 0.25);
}
// Of the 4 seconds of flames the last 2.6 fade, so they burn at full strength only from 0.3 to
// 1.4.
Sound FortAblaze(Synth& s) { return Mix({{Whoosh(s, 350, 0.7)}, {Flames(s, 600, 4).Fade(0.3, 2.6), 0.9}}); }
Sound Siren(Synth& s) {
  // Both voices follow this one curve, the second 1.2 times higher, so they keep their interval as
  // the siren winds up and down: 565 goes with 678.
  const Curve winding = {170, 400, 520, 560, 565, 540, 440, 340, 260};
  return Mix({{s.Ensemble(winding, 3.6, 0.003)}, {s.Tone(Wave::kSquare, winding * 1.2, 3.6), 0.5}})
      .BandPass(950, 1.2)
      .LowPass(2800)
      .Fade(0.5, 1.5)
      .Echo(0.31, 0.35, 2)
      .Reverb(1.6, 0.5);
}
Sound Klaxon(Synth& s) {
  const auto blare = [&] {
    return s.Ensemble({190, 250, 262, 262, 255}, 0.5).Drive(3).BandPass(850, 2).Fade(0.03, 0.08);
  };
  // At 1.4 a second a blare starts about every 0.71 seconds and lasts 0.5, which leaves a gap
  // between the two.
  return s.Repeat(1.4, 2, blare).LowPass(3000).Echo(0.26, 0.3, 2).Reverb(1.4, 0.4);
}

// Skills.

Sound Heal(Synth& s) {
  return Mix({{s.Burst({5000, 3000}, 0.3, 2), 0.35},
              {Chimes(s, 523, {0, 4, 7, 11, 14}, 0.085, 1.1).Fade(0.05, 0), 1, 0.06}});
}
Sound Shield(Synth& s) {
  // The pitch climbs an octave, from 55 to 110, and stays there while the filter opens and shuts
  // again.
  return Mix({{s.Ensemble({55, 104, 110, 110, 110}, 1.5)
                   .LowPass({200, 3200, 1200, 500}, 4)
                   .Tremolo(13, 0.4)
                   .Fade(0.1, 0.9)},
              {Chimes(s, 440, {0, 7, 12}, 0.02, 1.3), 0.7, 0.3}});
}
Sound PowerUp(Synth& s) {
  // The rise lasts 0.4 seconds and fades over its last 0.04, so the thump and horns at 0.36 take
  // over just as it lets go.
  return Mix({{s.Ensemble({110, 170, 440}, 0.4).LowPass({400, 4500}, 3).Fade(0.2, 0.04), 0.6},
              {s.Thump(75, 0.4), 0.8, 0.36},
              {Horns(s, 220, {0, 7, 12}, 0.6), 1, 0.36}});
}

}  // namespace

// Go by the function, not the clip's name: "Fire" is the leaking gas and "Flame" the burning fort.
// The lambdas fix a size, as a recipe's function takes nothing but the Synth.
Recipes BattleRecipes() {
  return {
      {"hit_rock", level::kSoft, HitEarth},
      {"hit_wood", level::kSoft, HitWood},
      {"hit_metal", level::kSoft, HitMetal},
      {"blood", level::kSoft, [](Synth& s) { return Splat(s, 0.7); }},
      {"boomhead", level::kClear, LimbBreak},
      {"headshot", level::kLoud, HeadBurst},
      {"baotou", level::kClear, SkullSplit},
      {"pengxue_a", level::kModest, BloodSpray},
      {"Grenade_Explosion", level::kHuge, Grenade},
      {"Bottle_Boom", level::kHuge, GasBottle},
      {"Fire", level::kModest, GasLeak},
      {"FlameBomb", level::kLoud, FireBomb},
      {"FlashBomb", level::kLoud, FlashBomb},
      {"Cold", level::kClear, FrostBomb},
      {"zhibao_a", level::kLoud, [](Synth& s) { return BodyBlast(s, 0.65); }},
      {"dabao_a", level::kHuge, [](Synth& s) { return BodyBlast(s, 1.15); }},
      {"shitoubaozha_a", level::kLoud, RockBurst},
      {"zhuangjibaozha_a", level::kClear, ProjectileBurst},
      {"LiuDan", level::kLoud, GrenadeRound},
      {"LastShot", level::kLoud, SlowBullet},
      {"FortBeHit", level::kModest, FortBlow},
      {"WallFall", level::kLoud, WallFall},
      {"Flame", level::kClear, FortAblaze},
      {"Alarm", level::kClear, Siren},
      {"Alarm2", level::kClear, Klaxon},
      {"Treat", level::kClear, Heal},
      {"invincible", level::kClear, Shield},
      {"Double", level::kClear, PowerUp},
  };
}

}  // namespace forge::sound
