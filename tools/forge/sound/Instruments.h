#pragma once

#include "forge/sound/Synth.h"

namespace forge::sound {

struct Instrument {
  /// One note, held for `seconds`; it may ring on after that. Drums ignore both numbers.
  Sound (*play)(Synth& s, float hertz, float seconds);
  /// The loudness of a note in the band, in decibels.
  float level;
  /// From -1, left, to 1, right.
  float pan = 0;
  /// The share that is sent to the hall.
  float reverb = 0;
  /// Played twice, once for each ear, which makes it wide.
  bool doubled = false;
};

extern const Instrument kKick, kSnare, kHat, kCymbal, kWarDrum, kAnvil, kSwell;
extern const Instrument kBass, kDrone, kGuitar, kStrings, kChoir, kHorn, kLead, kPulse, kPiano, kBell;

}  // namespace forge::sound
