/*
 * Turns a score into a left and a right channel. Sections are walked in order, and in each the
 * lines one by one, with a strike wherever a note starts. A strike picks a recording, made and
 * levelled on first use and then kept, and adds it to both dry channels and to a single feed for
 * the hall. Mixing down adds the hall, folds the tail and sets the level. One generator serves it
 * all, so moving a line changes the random choices after it.
 */
#include "forge/sound/Score.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "forge/sound/Mastering.h"

namespace forge::sound {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
constexpr int kEars = 2;

class Performance {
 public:
  explicit Performance(const Score& score) : score_(score), synth_(score.name) {}

  std::vector<Sound> Play() {
    for (const Section& section : score_.sections) {
      for (const Line& line : section.lines) PlayLine(line, section.chords);
      sectionStart_ += section.chords.size() * kStepsPerBar;
    }
    return MixDown();
  }

 private:
  /// Recordings of each note to choose from, so that repeats do not sound stamped out.
  static constexpr int kTakes = 2;
  static constexpr float kSoftStroke = 0.45f;

  struct Note {
    const Instrument* instrument;
    int semitone;
    int steps;

    auto operator<=>(const Note&) const = default;
  };

  float SecondsOf(int steps) const { return steps * 60 / score_.beatsPerMinute / kStepsPerBeat; }

  int SemitoneOf(int degree, int octave) const {
    const int size = score_.scale.size();
    // Works below the keynote too: in a minor scale, degree -1 becomes step 6 of the octave
    // beneath, 10 - 12 = -2 semitones.
    const int inOctave = (degree % size + size) % size;
    return score_.scale[inOctave] + 12 * (octave + (degree - inOctave) / size);
  }

  void PlayLine(const Line& line, const std::vector<int>& chords) {
    std::string pattern = line.pattern;
    std::erase(pattern, ' ');
    const size_t steps = chords.size() * kStepsPerBar;
    if (pattern.empty() || steps % pattern.size() != 0) {
      throw std::runtime_error("The pattern \"" + line.pattern + "\" does not fit its section evenly");
    }
    for (size_t step = 0; step < steps; ++step) {
      const char mark = pattern[step % pattern.size()];
      if (mark == '.' || mark == '-') continue;
      int held = 1;
      while (pattern[step % pattern.size() + held] == '-') ++held;
      for (int degree : DegreesOf(mark, line.follows, chords[step / kStepsPerBar])) {
        Strike({line.instrument, SemitoneOf(degree, line.octave), held}, step, mark == 'o' ? kSoftStroke : 1);
      }
    }
  }

  static std::vector<int> DegreesOf(char mark, Line::Follows follows, int chord) {
    // The strokes 'x' and 'o' ignore the chord and sound at the keynote.
    if (!std::isdigit(mark)) return {0};
    const int degree = mark - '0' + (follows == Line::Follows::kKey ? 0 : chord);
    if (follows == Line::Follows::kWholeChord) return {degree, degree + 2, degree + 4};
    return {degree};
  }

  void Strike(const Note& note, int step, float force) {
    const Instrument& instrument = *note.instrument;
    const float at = SecondsOf(sectionStart_ + step);
    const int take = synth_.Between(0, 1) < 0.5f;
    force *= synth_.Between(0.88f, 1) * (step % kStepsPerBeat == 0 ? 1 : 0.88f);
    for (int ear = 0; ear < kEars; ++ear) {
      // A doubled instrument gives each ear a different take, which widens it.
      const Sound& sound = Recording(note, instrument.doubled ? (take + ear) % kTakes : take);
      // The squares of the two gains add up to 2 for every pan from -1 to 1, so panning keeps the
      // power.
      const float gain = force * std::sqrt(1 + (ear == 0 ? -instrument.pan : instrument.pan));
      dry_[ear].Add(sound, gain, at);
      if (instrument.reverb > 0) hall_.Add(sound, gain * instrument.reverb / kEars, at);
    }
  }

  const Sound& Recording(const Note& note, int take) {
    // Empty samples mark a recording that is not made yet. Entries of a map stay put as it grows,
    // so the reference holds.
    Sound& sound = recordings_[{note, take}];
    if (sound.samples.empty()) {
      const float hertz = SemitonesAbove(score_.keynoteHertz, note.semitone);
      sound = note.instrument->play(synth_, hertz, SecondsOf(note.steps));
      // A note shorter than the span that loudness is measured over must not make up for it in strength.
      const float filled = std::min(1.f, sound.Seconds() / Sound::kLoudnessSeconds);
      // A sound of 0.05 seconds fills a quarter of the span, so its gain is halved.
      sound.Gain(FromDecibels(note.instrument->level - sound.Loudness()) * std::sqrt(filled));
    }
    return sound;
  }

  std::vector<Sound> MixDown() {
    constexpr float kHallSizes[kEars] = {1.5f, 1.63f};
    constexpr float kLowestHertz = 32;
    for (int ear = 0; ear < kEars; ++ear) {
      dry_[ear].Add(hall_.Reflections(score_.hallSeconds, kHallSizes[ear]));
      // Wrapping comes after the hall, so that its tail is folded in too, and before levelling,
      // since the fold changes the loudness.
      dry_[ear].HighPass(kLowestHertz).Wrap(SecondsOf(sectionStart_));
    }
    SetLevel(dry_, score_.level);
    return dry_;
  }

  const Score& score_;
  Synth synth_;
  int sectionStart_ = 0;
  std::map<std::pair<Note, int>, Sound> recordings_;
  std::vector<Sound> dry_ = std::vector<Sound>(kEars);
  Sound hall_;
};

}  // namespace

std::vector<Sound> Perform(const Score& score) { return Performance(score).Play(); }

}  // namespace forge::sound
