/*
 * Makes the creatures' sounds from two parts: a Throat holds what stays the same about a voice,
 * and a Cry shapes one utterance. Outdoors renders the pair and adds the echo. Clips that are only
 * a voice are rows in tables, which Voiced turns into recipes; clips that also need steps, wings
 * or blows have functions of their own, listed in LayeredRecipes. CreatureRecipes joins both kinds
 * in one list. The sounds themselves are made later, when a recipe's function is given a Synth.
 */
#include "forge/sound/Foley.h"
#include "forge/sound/Recipe.h"
#include "forge/sound/Voice.h"

// The clips' names are the enemy table's, mostly pinyin; the functions that make them say what they are.
namespace forge::sound {
namespace {

// The first number is the pitch in hertz, the second the length of the throat. Length does more
// than colour the voice: Outdoors takes the echo from it, and above 1.25 adds a second voice,
// which here applies to kGiant, kLion and kWarlord.
constexpr Throat kFat = {78, 1.2, 0.8, 0.25, 13};
constexpr Throat kGiant = {56, 1.6, 0.9, 0.3, 20};
constexpr Throat kLion = {88, 1.4, 1, 0.4, 17};
constexpr Throat kWarlord = {70, 1.35, 0.75, 0.2, 32};
constexpr Throat kSpitter = {140, 0.98, 0.9, 0.45, 11};
constexpr Throat kCrawler = {175, 0.9, 0.8, 0.65, 36};
constexpr Throat kDog = {290, 0.88, 0.65, 0.3, 40};
constexpr Throat kTurtle = {64, 1.1, 0.6, 0.5, 9};
constexpr Throat kBat = {1500, 0.36, 0.3, 0.15, 55};
constexpr Throat kSpider = {620, 0.5, 0.9, 0.6, 45};
constexpr Throat kBroodMother = {260, 0.75, 1, 0.5, 24};
constexpr Throat kSnake = {200, 0.45, 0.3, 1, 14};

// The first curve bends the pitch as a multiple of the throat's own, the second shapes the
// loudness. These six functions share one signature so that the tables can name them as a Manner,
// and their loudness ends at 0 so that no cry is cut off.
Cry Snarl(float seconds, std::string_view vowels) {
  return {seconds, vowels, {0.85, 1.3, 1.38, 1.15, 0.8}, {0.3, 1, 1, 0.8, 0.5, 0}};
}
// Highest at the very start and falling from there: kDog at 290 Hz goes from 406 down to about
// 218.
Cry Grunt(float seconds, std::string_view vowels) {
  return {seconds, vowels, {1.4, 1.15, 0.75}, {0.8, 1, 0.6, 0}};
}
// The loudness drops to 0.2 halfway and returns to full, so one cry sounds like two bites.
Cry Gnash(float seconds, std::string_view vowels) {
  return {seconds, vowels, {1, 1.25, 0.9, 1.5, 1.3, 0.85}, {0.5, 0.9, 0.7, 0.2, 1, 1, 0.6, 0}};
}
// Stays near full loudness through the middle, where the other cries already weaken or break.
Cry Roar(float seconds, std::string_view vowels) {
  return {seconds, vowels, {0.7, 1.2, 1.45, 1.5, 1.4, 1.2, 0.7}, {0.2, 0.8, 1, 1, 0.95, 0.8, 0.5, 0}};
}
// After an early peak the pitch sinks far below the throat's own: 104 Hz goes up to 182 and ends
// near 44.
Cry Wail(float seconds, std::string_view vowels) {
  return {seconds, vowels, {1.3, 1.75, 1.5, 1.15, 0.85, 0.6, 0.42}, {0.7, 1, 0.9, 0.75, 0.6, 0.45, 0}};
}
// The loudness falls to 0.25 and later to 0.2 and recovers both times, so the breath seems to
// catch.
Cry Choke(float seconds, std::string_view vowels) {
  return {seconds, vowels, {1.5, 1.2, 1.25, 0.9, 0.7, 0.4}, {0.9, 1, 0.25, 0.85, 0.6, 0.2, 0.55, 0.4, 0}};
}

using Manner = Cry (*)(float seconds, std::string_view vowels);

/// One of the kinds that have an attack voice ("_a") and a death voice ("_d") under their own id.
struct Walker {
  // Gives the clips their names: 100001 becomes "m100001_a" and "m100001_d".
  int id;
  Throat throat;
  Manner attack;
  const char* attackVowels;
  Manner death;
  const char* deathVowels;
};

// ShieldBash and "wander" borrow throats from here by index, 2 and 1, so a row put in ahead of
// those or a new order changes their voices too.
constexpr Walker kWalkers[] = {
    {100001, {104, 1.1, 0.65, 0.4, 22}, Snarl, "uoou", Wail, "oouu"},    // the fireman, behind his mask
    {100002, {122, 1, 0.6, 0.25, 28}, Snarl, "eaao", Wail, "aaou"},      // a passer-by
    {100003, {110, 1.05, 0.75, 0.2, 33}, Gnash, "oaua", Choke, "aeou"},  // the policeman
    {100004, {205, 0.86, 0.55, 0.35, 30}, Snarl, "ieaa", Wail, "eaao"},  // a passer-by
    {100005, {185, 0.92, 0.7, 0.55, 40}, Gnash, "eaie", Choke, "iaeu"},  // five frail ones
    {100006, {160, 0.95, 0.85, 0.5, 35}, Snarl, "iaeu", Wail, "aeou"},
    {100007, {235, 0.84, 0.6, 0.45, 44}, Grunt, "eaa", Wail, "ieau"},
    {100008, {148, 0.9, 0.95, 0.6, 18}, Gnash, "uaia", Choke, "eaoo"},
    {100009, {270, 0.8, 0.75, 0.4, 38}, Snarl, "aeei", Choke, "aieu"},
    {100010, {96, 1.14, 0.6, 0.2, 26}, Grunt, "uao", Wail, "oaou"},     // the footballer
    {100011, {168, 0.82, 0.7, 0.2, 12}, Gnash, "ouoa", Choke, "oauu"},  // the squat one
    {100012, {72, 1.3, 0.8, 0.25, 24}, Roar, "uaao", Wail, "aoou"},     // three hulks
    {100013, {64, 1.38, 0.9, 0.3, 19}, Snarl, "oaou", Choke, "aouu"},
    {100014, {80, 1.25, 1, 0.35, 30}, Gnash, "oaea", Wail, "eaou"},
};

/// A clip that is a voice and nothing else.
struct Call {
  const char* name;
  float level;
  Throat throat;
  Manner manner;
  // Set row by row, whereas a Walker's cries get their length from the throat.
  float seconds;
  const char* vowels;
};

// Names are used letter for letter: "bossAttack_a" and "BossAtttack_a" are two clips, and a
// respelled name is a different clip.
constexpr Call kCalls[] = {
    {"attack_a", level::kClear, kFat, Snarl, 0.8, "uoao"},
    {"attack2_a", level::kClear, kSpitter, Gnash, 0.75, "uoea"},
    {"attack3_a", level::kClear, kFat, Gnash, 0.9, "oauo"},
    {"die_a", level::kClear, kFat, Wail, 1.4, "aoou"},
    {"die2_a", level::kClear, kFat, Choke, 1.5, "oauu"},
    {"zombiesDie1_a", level::kClear, {118, 1.02, 0.7, 0.3, 25}, Wail, 1.1, "eaou"},
    {"zombiesDie2_a", level::kClear, {100, 1.08, 0.85, 0.35, 15}, Choke, 1.2, "aaou"},
    {"zombiesDie3_a", level::kClear, {190, 0.87, 0.6, 0.4, 31}, Wail, 1.25, "iaau"},
    {"zombiesDie4_a", level::kClear, {155, 0.93, 0.9, 0.65, 42}, Choke, 0.9, "eeau"},
    {"zombiesDie5_a", level::kClear, {88, 1.15, 0.55, 0.3, 20}, Wail, 1.45, "ooau"},
    {"paxingAttack_a", level::kModest, kCrawler, Gnash, 0.7, "iaea"},
    {"bossAttack_a", level::kLoud, kWarlord, Snarl, 1, "oaao"},
    {"BossAtttack_a", level::kLoud, kGiant, Gnash, 1.2, "uaoa"},
    {"Boss_shiziAttack_1", level::kLoud, kLion, Snarl, 1.25, "eaou"},
    {"chusheengJiao_a", level::kHuge, kGiant, Roar, 2.4, "uoaaao"},
    {"chusheng_1a", level::kHuge, kLion, Roar, 2, "oaaou"},
    {"rage_a", level::kLoud, {105, 1.2, 1, 0.3, 34}, Roar, 1.5, "ueaaa"},
    {"GouDie_a", level::kClear, {560, 0.8, 0.2, 0.15, 20}, Choke, 0.95, "iaiu"},
    {"bianfuAttack_a", level::kModest, kBat, Gnash, 0.45, "ieie"},
    {"bainfuHit_a", level::kSoft, kBat, Grunt, 0.16, "ei"},
    {"fligthDie_a", level::kModest, kBat, Wail, 0.85, "ieau"},
    {"wuguiDie_a", level::kClear, kTurtle, Wail, 1.5, "eouu"},
};

/// Big throats fill the battlefield, so they carry more of its echo.
Sound Outdoors(Synth& s, const Throat& throat, const Cry& cry) {
  // Each voice is normalized before they are added, so the 0.45 below is the same share for every
  // throat.
  Sound voice = Voice(s, throat, cry).Normalize();
  // kGiant, at 56 Hz and length 1.6, gets a second voice at about 134 Hz and length 1.12. A length
  // of exactly 1.25, as the last Walker has, gets none.
  if (throat.length > 1.25f) {
    // At a giant's pitch little is left for a small loudspeaker; a second, higher voice gives it teeth.
    voice.Add(Voice(s, {throat.hertz * 2.4f, throat.length * 0.7f, 1, 0.5}, cry).Normalize(), 0.45);
  }
  // kGiant comes to 1.12 and 0.288, kBat with its length of 0.36 only to about 0.25 and 0.065.
  return voice.Reverb(0.7f * throat.length, 0.18f * throat.length);
}

// `perSecond` may change on the way: {25, 55} speeds the clicks up. The pitch is varied inside the
// lambda; picked outside it, one value would serve for all the clicks.
Sound Chitter(Synth& s, const Curve& perSecond, float hertz, float seconds) {
  return s.Repeat(perSecond, seconds, [&] { return s.Burst(s.About(hertz, 0.2), 0.016, 6); });
}

Sound Buzz(Synth& s, const Curve& hertz, float seconds) {
  Sound wings = s.Ensemble(hertz, seconds, 0.012);
  // The band sits at five times the wing beat and moves with it, so the tone keeps its character
  // as the pitch drops. The mosquito's peak of 760 puts it at 3800, still under the 5000 limit.
  return s.Flicker(wings.BandPass(hertz * 5, 1.2).LowPass(5000), 8, 0.35);
}

// `size` is the weight of the blow and also the length in seconds of the rumble and rubble, so a
// larger creature takes longer to break through.
Sound BreakGround(Synth& s, float size) {
  return Mix(
      {{Rumble(s, 160, size).Decay(0.1)}, {Footfall(s, 2 * size), 0.8}, {Rubble(s, 900, size), 0.7, 0.05}});
}

Sound Steps(Synth& s, float size, float perSecond) {
  constexpr int kSteps = 4;
  // The length follows from the pace, so there are four steps at any speed: 3.6 a second takes
  // about 1.1 seconds, 1.8 takes 2.2.
  return s.Repeat(perSecond, kSteps / perSecond, [&] { return Footfall(s, size); });
}

Sound BossDeath(Synth& s) {
  // The body hits the ground at 1.7, while the last of the 2.3 second wail is dying away.
  return Mix({{Outdoors(s, kGiant, Wail(2.3, "aaoou"))}, {BreakGround(s, 1.2), 0.7, 1.7}});
}
Sound GiantSmash(Synth& s) {
  // The foot lands at 0.33, just before the 0.4 second whoosh ends, so the swing runs into the
  // blow.
  return Mix(
      {{Outdoors(s, kGiant, Grunt(0.7, "oau"))}, {Whoosh(s, 400, 0.4), 0.6}, {Footfall(s, 3.5), 1, 0.33}});
}
Sound Emerge(Synth& s) {
  return Mix({{BreakGround(s, 1.1)}, {Outdoors(s, kSpitter, Roar(1.1, "uoae")), 0.7, 0.3}});
}
Sound RockThrow(Synth& s) {
  return Mix({{Crunch(s, 800, 0.08), 0.4}, {Whoosh(s, 420, 0.8).Tremolo(11, 0.5)}});
}
Sound SpitterDeath(Synth& s) {
  return Mix({{Outdoors(s, kSpitter, Choke(1.1, "aouu"))},
              {Bubbles(s, 480, 1.1), 0.5, 0.3},
              {Splat(s, 1.6), 0.7, 0.8}});
}
Sound ShieldBash(Synth& s) {
  // Steel and knock share the start 0.16 and so are heard as one impact, after the voice has
  // begun.
  return Mix({{Outdoors(s, kWalkers[2].throat, Grunt(0.35, "uao")), 0.6},
              {s.Ring(Material::kSteel, 230, 0.6), 0.8, 0.16},
              {Knock(s, 150), 1, 0.16}});
}
Sound Crouch(Synth& s) {
  return Mix(
      {{Outdoors(s, kWarlord, Grunt(0.7, "ouu")), 0.7}, {Rustle(s, 0.4), 0.3}, {Footfall(s, 1.8), 1, 0.35}});
}
Sound Reviving(Synth& s) {
  // 1.25 beats a second for 3.2 seconds are exactly four, so the rhythm carries on when the clip
  // loops. Change one number and the other must follow.
  const Sound heart = s.Repeat(1.25, 3.2, [&] {
    return Mix({{s.Thump(70, 0.2)}, {s.Thump(84, 0.16), 0.7, 0.2}});
  });
  // Made 0.6 seconds longer than the loop it is spliced to. Its pitch starts and ends at 1 and its
  // loudness never falls, so the two ends match at the seam.
  const Sound moan = Voice(s, {98, 1.2, 0.25, 0.5, 5}, {3.8, "uoaouou", {1, 1.06, 1}, 1});
  return Mix({{Sound(heart).Drive(2).Wrap(3.2)}, {Sound(moan).Splice(3.2), 0.6}});
}
Sound FireBreath(Synth& s) {
  // Uses Voice directly, so the lion has neither echo nor second voice here and stays behind the
  // flames, which go on long after its 0.8 seconds.
  return Mix({{Voice(s, kLion, Snarl(0.8, "uaaa")), 0.5},
              {Flames(s, 1000, 2.2).Gain({0, 1, 1, 0.9, 0.6, 0}), 1, 0.05}});
}
Sound Fireball(Synth& s) { return Mix({{Whoosh(s, 900, 0.45)}, {Flames(s, 650, 1.1).Decay(0.12), 0.9}}); }
Sound DogBark(Synth& s) {
  // A low growl leads into two barks. The first, 0.16 seconds from 0.22, is over at 0.38, before
  // the second starts at 0.46.
  return Mix({{Outdoors(s, {95, 0.9, 1, 0.3}, Snarl(0.3, "uoe")), 0.45},
              {Outdoors(s, kDog, Grunt(0.16, "uao")), 1, 0.22},
              {Outdoors(s, kDog, Grunt(0.2, "oau")), 0.9, 0.46}});
}
Sound TurtleSnap(Synth& s) {
  // The jaws shut at 0.42, near the end of the half-second snarl.
  return Mix({{Outdoors(s, kTurtle, Snarl(0.5, "uea"))}, {Knock(s, 520), 1, 0.42}});
}
Sound TurtleBirth(Synth& s) {
  return Mix({{BreakGround(s, 1.4)}, {Outdoors(s, kTurtle, Roar(1.3, "uoeo")), 0.8, 0.4}});
}
Sound SpiderBite(Synth& s) {
  return Mix({{Voice(s, kSpider, Snarl(0.45, "iea"))},
              {Chitter(s, {25, 55}, 2600, 0.4), 0.9},
              {Knock(s, 900), 0.8, 0.4}});
}
Sound SpiderHit(Synth& s) {
  return Mix({{Crunch(s, 2100, 0.05)}, {Voice(s, kSpider, Grunt(0.17, "ie")), 0.7}});
}
Sound SpiderDeath(Synth& s) {
  // The clicks slow from 45 to 8 a second and outlast the 0.9 second wail, like legs that twitch
  // on.
  return Mix(
      {{Splat(s, 0.9)}, {Voice(s, kSpider, Wail(0.9, "ieeu")), 0.8}, {Chitter(s, {45, 8}, 2200, 1.1), 0.5}});
}
Sound SpiderHatch(Synth& s) {
  return Mix(
      {{Crunch(s, 1700, 0.2)}, {Splat(s, 0.8), 0.7, 0.12}, {Chitter(s, {18, 48, 30}, 3100, 0.6), 0.7, 0.25}});
}
Sound BroodMotherBirth(Synth& s) {
  return Mix({{BreakGround(s, 1.3), 0.8},
              {Outdoors(s, kBroodMother, Roar(1.6, "ieaei")), 1, 0.25},
              {Chitter(s, {12, 34, 16}, 1500, 1.8), 0.5, 0.2}});
}
Sound BatWings(Synth& s) {
  // Seven beats a second for 2 seconds make 14 whole ones, so the loop doesn't stumble where it
  // starts again.
  return s.Repeat(7, 2, [&] { return Whoosh(s, s.About(480, 0.15), 0.15); }).Wrap(2);
}
Sound BeetleWings(Synth& s) {
  // The small drift between 146 and 158 Hz keeps the drone from sounding like a fixed tone. The
  // tremolo fits 60 whole waves into the 2.5 seconds that are kept, so it runs on across the seam.
  return Buzz(s, {150, 158, 146, 155, 149, 153}, 2.9).Tremolo(24, 0.3).Splice(2.5);
}
Sound BeetleRam(Synth& s) {
  return Mix({{Knock(s, 210)}, {Crunch(s, 1400, 0.12), 0.8}, {Buzz(s, {210, 130}, 0.4).Decay(), 0.6}});
}
Sound BeetleDeath(Synth& s) {
  return Mix({{Crunch(s, 1600, 0.12)},
              {Splat(s, 1), 0.8},
              {Buzz(s, {190, 150, 60}, 1).Tremolo({18, 6}, 0.9).Fade(0, 0.7), 0.6}});
}
Sound MosquitoDeath(Synth& s) {
  return Mix({{Buzz(s, {620, 760, 520, 240}, 0.7).Fade(0.01, 0.4), 0.6}, {Splat(s, 0.6), 1, 0.05}});
}
Sound SnakeDeath(Synth& s) {
  // The heavy body drops at 1.3, while the wail and the thinning rattle are still going.
  return Mix({{Outdoors(s, kSnake, Wail(1.7, "iiee"))},
              {Chitter(s, {60, 40, 10}, 4200, 1.5), 0.5},
              {Footfall(s, 2.6), 1, 1.3}});
}

// Only the three clips marked kLoop repeat, and their functions end in Wrap or Splice to make the
// ends meet. A new looping clip needs both the mark and such an ending.
Recipes LayeredRecipes() {
  return {
      {"boosDie_a", level::kHuge, BossDeath},
      {"jifenjurenattack_a", level::kLoud, GiantSmash},
      {"chusheng_a", level::kClear, Emerge},
      {"attack_01a", level::kClear, RockThrow},
      {"DuyeguairenDie_a", level::kClear, SpitterDeath},
      {"dunpiaAttack_a", level::kClear, ShieldBash},
      {"dunxia_a", level::kClear, Crouch},
      {"fuhuo_a", level::kModest, Reviving, Playback::kLoop},
      {"penhuo_a", level::kLoud, FireBreath},
      {"huoqiuRun_a", level::kModest, Fireball},
      {"gouAttack_a", level::kClear, DogBark},
      {"wuguiattack_a", level::kClear, TurtleSnap},
      {"wuguochushen_a", level::kClear, TurtleBirth},
      {"zhizhuattack_a", level::kModest, SpiderBite},
      {"zhizhuHit_a", level::kSoft, SpiderHit},
      {"zhizhudie_a", level::kClear, SpiderDeath},
      {"zhizhuBrith_a", level::kModest, SpiderHatch},
      {"dazhizhuBirth_a", level::kLoud, BroodMotherBirth},
      {"bianfufeixing_a", level::kSoft, BatWings, Playback::kLoop},
      {"xiaochongziFligth_a", level::kSoft, BeetleWings, Playback::kLoop},
      {"chonzzizhuangji_a", level::kClear, BeetleRam},
      {"chongzhiDie_a", level::kModest, BeetleDeath},
      {"wenziDie_a", level::kModest, MosquitoDeath},
      {"SnakeDie", level::kLoud, SnakeDeath},
      {"zoulu_a", level::kClear, [](Synth& s) { return Footfall(s, 3).Reverb(0.8, 0.25); }},
      {"run_a", level::kSoft, [](Synth& s) { return Steps(s, 0.9, 3.6); }},
      {"bossRun_a", level::kClear, [](Synth& s) { return Steps(s, 2.2, 2.4); }},
      {"jifenjurenRun_a", level::kClear, [](Synth& s) { return Steps(s, 3.4, 1.8); }},
      {"wander", level::kSoft,
       [](Synth& s) {
         // The pitch stays below the throat's own 122 Hz, between about 67 and 110, and the
         // loudness starts and ends at 0, which makes a mumble rather than an attack.
         return Outdoors(s, kWalkers[1].throat,
                         {2, "uooaou", {0.7, 0.85, 0.75, 0.9, 0.55}, {0, 0.7, 0.5, 0.8, 0}});
       }},
  };
}

Recipe Voiced(std::string name, float level, Throat throat, Cry cry) {
  // Captures copies, because the function runs after this call has returned and its parameters are
  // gone.
  return {std::move(name), level, [=](Synth& s) { return Outdoors(s, throat, cry); }};
}

}  // namespace

Recipes CreatureRecipes() {
  Recipes recipes = LayeredRecipes();
  for (const Call& call : kCalls) {
    // `manner` runs now but only fills in a Cry; the voice is rendered when the recipe is used.
    recipes.push_back(Voiced(call.name, call.level, call.throat, call.manner(call.seconds, call.vowels)));
  }
  for (const Walker& walker : kWalkers) {
    // Longer throats come with larger lungs. A crowd attacks at once but dies singly, hence the levels.
    const Throat& throat = walker.throat;
    const std::string name = "m" + std::to_string(walker.id);
    // A length of 1.1 gives an attack of 0.77 seconds and a death of about 1.27; the squat one's
    // 0.82 gives about 0.57 and 0.94.
    recipes.push_back(Voiced(name + "_a", level::kModest, throat,
                             walker.attack(0.7f * throat.length, walker.attackVowels)));
    recipes.push_back(
        Voiced(name + "_d", level::kClear, throat, walker.death(1.15f * throat.length, walker.deathVowels)));
  }
  return recipes;
}

}  // namespace forge::sound
