#pragma once

#include <string_view>

#include "forge/sound/Synth.h"

namespace forge::sound {

/// What a creature's voice is like, whatever it cries.
struct Throat {
  float hertz;
  /// Against a man's: a longer throat has lower formants.
  float length;
  /// From 0, a sung note, to 1, a torn growl.
  float rasp;
  /// From 0, all voice, to 1, all air.
  float breath;
  /// How many times a second loose flesh or fluid interrupts the air.
  float gargleHertz = 28;
};

/// One utterance, whoever cries it.
struct Cry {
  float seconds;
  /// The vowels that the mouth moves through, of "aeiou".
  std::string_view vowels;
  /// Multiples of the throat's pitch.
  Curve pitch;
  Curve force;
};

Sound Voice(Synth& s, const Throat& throat, const Cry& cry);

}  // namespace forge::sound
