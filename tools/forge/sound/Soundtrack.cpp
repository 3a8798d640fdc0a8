/*
 * Holds the music as data: four scores made of short patterns. Each builder first makes small sets
 * of lines, then layers them so that its sections thin out and fill up. A line keeps only the
 * address of its instrument, which must therefore outlive the score. Patterns have to divide the
 * steps of their section evenly: the shared four-bar ones need a multiple of four bars, and the
 * eight-bar tunes a multiple of eight.
 */
#include "forge/sound/Recipe.h"
#include "forge/sound/Score.h"

namespace forge::sound {
namespace {

constexpr std::array kMinor = {0, 2, 3, 5, 7, 8, 10};
// Differs from minor only in its second note, 1 semitone up instead of 2.
constexpr std::array kPhrygian = {0, 1, 3, 5, 7, 8, 10};

using Lines = std::vector<Line>;

// Counts from the key, so the tune stays as written while the chords move below it.
Line Melody(const Instrument& instrument, int octave, std::string pattern) {
  return {&instrument, std::move(pattern), octave, Line::Follows::kKey};
}

// One stroke held for the full bar; over chord -2 it sounds the degrees -2, 0 and 2.
Line Chords(const Instrument& instrument, int octave) {
  return {&instrument, "0---------------", octave, Line::Follows::kWholeChord};
}

// Takes the first list by value, so the set it builds on stays unchanged. Order counts, because
// the lines draw in turn on one source of chance.
Lines With(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// Strikes once every four bars, so an eight-bar section gets it twice.
const Line kCrash = {&kCymbal, "x............... ................ ................ ................"};
// Swells through the fourth bar, and so leads out of a four-bar section.
const Line kRise = {&kSwell, "................ ................ ................ x---------------"};
// Silent for two bars, then thickens from a stroke on each beat to one on each step.
const Line kRoll = {&kSnare, "................ ................ o...o...o...o.o. o.o.o.o.oooxoxxx"};
// Beats two and four, with a fill to close the fourth bar.
const Line kBackbeat = {&kSnare, "....x.......x... ....x.......x..o ....x.......x... ....x.....o.xoxx"};
const Line kHeldBass = {&kDrone, "0---------------"};

/// The lobby: a slow pulse and a lonely piano, in D minor.
Score Vigil() {
  // Negative steps lie below the keynote: -2 is 8 - 12 = -4 semitones and -3 is 7 - 12 = -5, so
  // the roots are D, D, B flat and A.
  const std::vector verse = {0, 0, -2, -3};
  const Lines night = {kHeldBass, {&kKick, "x..o............"}, {&kPiano, "0-..4-..7-..4-9-", 1}};
  const Lines watch = With(night, {Chords(kStrings, 2), {&kAnvil, "................ ............o..."}});
  const Lines march = {kHeldBass,
                       Chords(kChoir, 2),
                       {&kWarDrum, "x.....o.x...o.o."},
                       {&kHat, "..o...x...o...xo"},
                       {&kPulse, "0.0.4.0.7.0.4.2.", 1}};
  const std::vector<Section> sections = {
      {verse, With(night, {Chords(kStrings, 1)})},
      {verse, With(watch, {Melody(kBell, 3,
                                  "4-------2---3--- 4-----------.... 5-------4---2--- 1-----------....")})},
      {{-4, -2, 0, -3},
       With(watch, {kRise, Melody(kBell, 3,
                                  "3-------5---7--- 7-------5---4--- 4-----2-0------- 1-------4-------")})},
      {{-2, -1, 0, 0},
       With(march,
            {Melody(kHorn, 1, "5-------7---9--- 8-------6---8--- 7-----------4--- 7-----------....")})},
      {{-2, -4, -3, -3},
       With(march,
            {Melody(kHorn, 1, "9-------7---5--- 7-------5---3--- 4-------6---8--- 4-----------....")})},
  };
  // The name is both the clip's path and the seed of its performance, so renaming it alters the
  // random choices too. At this tempo, 20 bars of 16 steps last about 63 seconds.
  return {.name = "SelectBgm",
          .level = level::kLobbyMusic,
          .beatsPerMinute = 76,
          .keynoteHertz = 73.42,
          .scale = kMinor,
          .hallSeconds = 3.4,
          .sections = sections};
}

/// Galloping guitars in E minor.
Score HoldTheLine() {
  const std::vector verse = {0, 0, -2, -1, 0, 0, 2, -1}, chorus = {-2, -1, 0, 0, -2, -1, 2, -3};
  // The gallop is a note of two steps and two notes of one, filling a beat.
  const Lines riff = {
      {&kGuitar, "0-000-000-000--- 0-000-002--0--0-"}, {&kKick, "x.....x.x.....o."}, {&kHat, "x.o."}};
  const Lines band = With(riff, {{&kBass, "0-000-000-000-0-"}, kBackbeat, kCrash});
  const Lines anthem = {{&kGuitar, "0-----0-----0---"},
                        {&kBass, "0-0-0-0-0-0-7-0-"},
                        {&kKick, "x.o...x.x.o...o."},
                        {&kHat, "xoxo"},
                        kBackbeat,
                        kCrash,
                        Chords(kStrings, 2)};
  // Eight bars in one pattern, so a four-bar section would be refused.
  const Line tune = Melody(kLead, 2,
                           "2-----4-5---7--- 6-----5-3---1--- 2-----1-0---2--- 4-----------.... "
                           "2-----4-5---7--- 8-----7-6---8--- 9-----8-6---4--- 6-------4-------");
  const std::vector<Section> sections = {
      {{0, 0, 0, -1}, With(riff, {kCrash, kRise, {&kBass, "0-------0-----0-"}})},
      {verse, band},
      {chorus, With(anthem, {tune})},
      {{-4, -4, -2, -3},
       {kHeldBass, Chords(kChoir, 2), {&kWarDrum, "x..x..x.o.o.x.o."}, {&kPulse, "0747", 1}, kRoll, kRise}},
      {verse, With(band, {{&kPulse, "7.4.9.4.7.4.2.4.", 1}})},
      {chorus, With(anthem, {tune, Chords(kChoir, 1)})},
  };
  return {.name = "BGM1",
          .level = level::kBattleMusic,
          .beatsPerMinute = 140,
          .keynoteHertz = 82.41,
          .scale = kMinor,
          .hallSeconds = 1.8,
          .sections = sections};
}

/// A machine-like throb in C, with the flat second.
Score Quarantine() {
  // In this scale chord 1 lies a single semitone above the keynote, D flat over C.
  const std::vector verse = {0, 0, 0, 1, 0, 0, -1, 1}, chorus = {0, 1, 3, 1, 0, 1, -2, -1};
  // The bass rests on the first step of each beat, just where the kick strikes.
  const Lines engine = {
      {&kKick, "x..."}, {&kBass, ".00-.00-.00-.070"}, {&kHat, "o.x."}, {&kAnvil, "......x....x..o."}};
  const Lines works = With(engine, {kBackbeat, kCrash, {&kPulse, "0.70.40.7.04.724", 2}});
  const Lines alarm =
      With(works, {{&kGuitar, "0--0--0-..000-0-"},
                   Melody(kLead, 2,
                          "7--7--8-7---4--- 5--5--7-8------- 7--7--5-3---5--- 8--7--5-3------- "
                          "7--7--8-9---7--- 8--8--7-5------- 7--5--2-5---7--- 6-------8-------")});
  // The fourth section leaves out the engine's lines and has the kick strike hard only on every
  // other beat.
  const std::vector<Section> sections = {
      {{0, 0, 0, 1}, With(engine, {kCrash, kRise, Chords(kStrings, 1)})},
      {verse, With(works, {{&kGuitar, "0-.............. 0-........000-.."}})},
      {chorus, alarm},
      {{3, 1, -2, -1},
       {kHeldBass, Chords(kChoir, 2), {&kBell, "7.....4.....2...", 2}, {&kKick, "x..o...."}, kRoll, kRise}},
      {chorus, With(alarm, {Chords(kStrings, 2)})},
  };
  return {.name = "BGM2",
          .level = level::kBattleMusic,
          .beatsPerMinute = 126,
          .keynoteHertz = 65.41,
          .scale = kPhrygian,
          .hallSeconds = 2.2,
          .sections = sections};
}

/// War drums, horns and choir in G minor.
Score LastWall() {
  const std::vector verse = {0, 0, -2, -2, -4, -4, -3, -3}, chorus = {0, -2, 2, -1, 0, -2, -4, -3};
  // The bass groups its steps 3, 3 and 2. An octave down and on chord -4 it is asked for about
  // 32.7 hertz, barely above the 32 where the mix is high-passed, so anything lower would come out
  // thin.
  const Lines drums = {{&kWarDrum, "x..o..x.x..o..o. x..o..x.o.o.xooo"},
                       {&kPulse, "7007007070070424", 1},
                       {&kBass, "0--0--0-0--0--0-", -1}};
  // The snare's strong stroke falls on beat three alone, half as often as in the backbeat that the
  // charge brings in.
  const Lines advance = With(
      drums, {{&kSnare, "........x....... ........x.....oo"}, {&kHat, "x.oo"}, kCrash, Chords(kStrings, 1)});
  const Lines charge =
      With(drums, {{&kKick, "x.....x.x......."},
                   kBackbeat,
                   {&kHat, "xoxo"},
                   kCrash,
                   Chords(kChoir, 1),
                   {&kGuitar, "0-----0-0--00-00"},
                   Melody(kHorn, 1,
                          "7-----4-7---8--- 9-----7-5------- 6-----4-6---9--- 8-----------6--- "
                          "7-----4-7---8--- 9-----8-7---5--- 7-----5-3---5--- 4-----------6---")});
  const Line call = Melody(kHorn, 1,
                           "0-----------2-3- 4--------------- 5-----------4-2- 0-----------.... "
                           "3-----------5-4- 3-------0------- 1-----------2-3- 4-----------....");
  const std::vector<Section> sections = {
      {{0, 0, 0, -1}, With(drums, {kCrash, kRise})},
      {verse, With(advance, {call})},
      {chorus, charge},
      {{-2, -4, -2, -3},
       {kHeldBass,
        Chords(kChoir, 1),
        {&kPiano, "7-4-2-4-", 1},
        {&kWarDrum, "x.......o......."},
        kRoll,
        kRise}},
      {verse, With(advance, {call, {&kGuitar, "0..0..0.0..0..00"}})},
      {chorus, With(charge, {Chords(kStrings, 2)})},
  };
  return {.name = "BGM3",
          .level = level::kBattleMusic,
          .beatsPerMinute = 152,
          .keynoteHertz = 98,
          .scale = kMinor,
          .hallSeconds = 2.6,
          .sections = sections};
}

}  // namespace

std::vector<Score> Soundtrack() { return {Vigil(), HoldTheLine(), Quarantine(), LastWall()}; }

}  // namespace forge::sound
