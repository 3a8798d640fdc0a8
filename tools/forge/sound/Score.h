#pragma once

#include <array>
#include <string>
#include <vector>

#include "forge/sound/Instruments.h"

namespace forge::sound {

/// What one instrument plays, repeated to fill its section.
struct Line {
  /// What the digits of a pattern count from.
  enum class Follows { kChordRoot, kWholeChord, kKey };

  const Instrument* instrument;
  /// A character for each sixteenth: a digit is a note so many steps up the scale, 'x' a stroke, 'o' a soft
  /// stroke, '-' holds and '.' rests. Spaces only part the bars for the reader.
  std::string pattern;
  /// Above the score's keynote.
  int octave = 0;
  Follows follows = Follows::kChordRoot;
};

struct Section {
  /// For each bar, the step of the scale that its chord stands on.
  std::vector<int> chords;
  std::vector<Line> lines;
};

struct Score {
  std::string name;
  float level;
  float beatsPerMinute;
  float keynoteHertz;
  /// Semitones above the keynote.
  std::array<int, 7> scale;
  float hallSeconds;
  std::vector<Section> sections;
};

std::vector<Score> Soundtrack();

/// The left and right channels, at the score's level. What rings past the end sounds on at the start, so the
/// track loops without a seam.
std::vector<Sound> Perform(const Score& score);

}  // namespace forge::sound
