/*
 * Measures the shipped audio clips and the code that performs scores. Load turns a file into one
 * Sound per channel, and the tests then look at loudness, peak, length and seam, so a clip may
 * change as long as it keeps within the limits. The last two tests read no clips: they perform a
 * score in memory and count its cycles or expect a refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>
#include <set>

#include "engine/core/Files.h"
#include "forge/sound/Recipe.h"
#include "forge/sound/Score.h"

namespace forge::sound {
namespace {

const std::vector<std::string> kTracks = {"SelectBgm", "BGM1", "BGM2", "BGM3"};

/// The channels of a shipped clip.
std::vector<Sound> Load(const std::string& name) {
  // In a plain PCM WAV file the channel count is at byte 22 and the samples follow a header of 44
  // bytes; extra chunks in the header would be read as sound.
  constexpr size_t kChannelCountAt = 22, kSamplesAt = 44;
  const std::string bytes = engine::ReadFile(engine::ShippedResources() / "Audio" / (name + ".wav"));
  std::vector<int16_t> samples((bytes.size() - kSamplesAt) / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data() + kSamplesAt, samples.size() * sizeof(int16_t));
  std::vector<Sound> channels(bytes.at(kChannelCountAt));
  // The channels take turns in the file: of two, the first gets samples 0, 2, 4 and the second 1,
  // 3, 5.
  for (size_t i = 0; i < samples.size(); ++i)
    channels[i % channels.size()].samples.push_back(samples[i] / 32768.f);
  return channels;
}

/// Across the seam the wave moves no faster than it does just before and after.
void ExpectSeamless(const Sound& loop) {
  const std::vector<float>& samples = loop.samples;
  float steepest = 0;
  // Looks at 199 steps at each end, so a loop needs at least 200 samples.
  for (size_t i = 1; i < 200; ++i) {
    steepest = std::max({steepest, std::abs(samples[i] - samples[i - 1]),
                         std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
  }
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
}

/// A clip started again and again, as deep as the game lets one clip pile up.
Sound TenDeep(const std::string& name, float gapSeconds) {
  const Sound clip = Load(name).front();
  Sound pile;
  for (int i = 0; i < 10; ++i) pile.Add(clip, 1, i * gapSeconds);
  return pile;
}

TEST(SoundTest, EveryEffectIsShippedAudibleCleanAndItsOwn) {
  std::set<std::vector<float>> heard;
  for (const Recipe& recipe : AllRecipes()) {
    SCOPED_TRACE(recipe.name);
    const std::vector<Sound> channels = Load(recipe.name);
    ASSERT_EQ(channels.size(), 1u) << "only mono sounds can be placed in the scene";
    const Sound& clip = channels.front();
    EXPECT_NEAR(clip.Loudness(), recipe.level, 2.5);
    EXPECT_LT(clip.Peak(), 0.7);
    // A mean away from zero is a constant offset, which uses up headroom. Ends near zero, checked
    // next, keep the start and stop from clicking.
    EXPECT_NEAR(std::reduce(clip.samples.begin(), clip.samples.end()) / clip.samples.size(), 0, 0.003);
    EXPECT_NEAR(clip.samples.front(), 0, 0.002);
    EXPECT_NEAR(clip.samples.back(), 0, 0.002);
    // insert gives false for samples already in the set, so two effects with the same sound fail
    // here.
    EXPECT_TRUE(heard.insert(clip.samples).second);
  }
}

TEST(SoundTest, TracksAreLongWideUnbrokenLoopsUnderTheEffects) {
  for (const std::string& name : kTracks) {
    SCOPED_TRACE(name);
    const std::vector<Sound> channels = Load(name);
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_NE(channels[0].samples, channels[1].samples);
    for (const Sound& channel : channels) {
      EXPECT_GE(channel.Seconds(), 45);
      EXPECT_LT(channel.Peak(), 0.7);
      EXPECT_LT(channel.Loudness(), level::kClear);
      ExpectSeamless(channel);
      for (size_t start = 0; start + kSampleRate <= channel.samples.size(); start += kSampleRate) {
        Sound second;
        second.samples.assign(channel.samples.begin() + start, channel.samples.begin() + start + kSampleRate);
        ASSERT_GT(second.Loudness(), level::kLobbyMusic - 12) << "at second " << start / kSampleRate;
      }
    }
  }
}

TEST(SoundTest, RapidFireDoesNotClipAndCountingStaysSoft) {
  const std::pair<int, float> secondsBetweenShots[] = {
      {2, 0.08}, {4, 0.06}, {6, 0.1}, {8, 0.04}, {13, 0.1}, {19, 0.08}, {24, 0.6}, {25, 0.08}, {26, 0.1}};
  for (const auto& [gun, seconds] : secondsBetweenShots) {
    EXPECT_LT(TenDeep("Guns/Shot" + std::to_string(gun), seconds).Peak(), 0.9) << "gun " << gun;
  }
  for (const char* name : {"Number", "Ding"})
    EXPECT_LT(TenDeep(name, 1 / 60.f).Loudness(), level::kClear) << name;
}

TEST(SoundTest, NotesAreInTuneAboveAndFarBelowTheKeynote) {
  const Instrument fork = {
      .play = [](Synth& s, float hertz, float seconds) { return s.Tone(Wave::kSine, hertz, seconds); }};
  struct Case {
    int chord, octave;
    std::string note;
    float hertz;
  };
  // Notes count along the scale from the chord. Chord 3 with note 4 is step 7, a whole octave up:
  // 880. Chord -4 is step 3 of the octave below, 5 - 12 = -7 semitones; octave -1 makes it -19,
  // and 440 * 2^(-19/12) is 146.8.
  for (const Case& c : {Case{0, 0, "2", 523.3}, Case{3, 0, "4", 880}, Case{-4, -1, "0", 146.8}}) {
    // One bar lasts a second.
    const Score score = {"test",
                         level::kSoft,
                         240,
                         440,
                         {0, 2, 3, 5, 7, 8, 10},
                         1,
                         {{{c.chord}, {{&fork, c.note + std::string(15, '-'), c.octave}}}}};
    const std::vector<float> samples = Perform(score).front().samples;
    int cycles = 0;
    // Each rise through zero is one cycle, and the note is held for the one second of the bar, so
    // the count is the frequency in hertz.
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, c.hertz, 2);
  }
}

TEST(SoundTest, APatternThatWouldDriftOffTheBarIsRefused) {
  Score score = Soundtrack().front();
  score.sections = {{{0}, {{&kKick, "x.."}}}};
  EXPECT_THROW(Perform(score), std::runtime_error);
}

}  // namespace
}  // namespace forge::sound
