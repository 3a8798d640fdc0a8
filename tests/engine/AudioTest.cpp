/*
 * Plays generated tones and checks what the mixer puts out. Timing tests ask the sources whether
 * they still play, while level tests compare the left and right peaks that Peaks() reads from the
 * loopback output.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Half a second of a tone at half of full level; in stereo, on the left only.
std::string Tone(int channels) {
  std::string bytes;
  // Appends each number in its own width, so the int16_t casts matter: WAV fields are two or four
  // bytes wide, and a plain int would shift everything after it.
  const auto add = [&](auto... numbers) {
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  const int frames = Audio::kSampleRate / 2, frameBytes = 2 * channels;
  bytes += "RIFF", add(36 + frames * frameBytes);
  bytes += "WAVEfmt ", add(16, int16_t(1), int16_t(channels), Audio::kSampleRate);
  add(Audio::kSampleRate * frameBytes, int16_t(frameBytes), int16_t(16));
  bytes += "data", add(frames * frameBytes);
  for (int i = 0; i < frames; ++i) {
    // 16384 is half of the 16-bit full scale of 32768, which is why the tests expect peaks of 0.5.
    add(int16_t(16384 * std::sin(2 * kPi * i / 90)));
    if (channels == 2) add(int16_t(0));
  }
  return bytes;
}

class AudioTest : public EngineTest {
 protected:
  explicit AudioTest(SoundOutput output = SoundOutput::Loopback) : EngineTest(output) {
    WriteResource("Test/Mono.wav", Tone(1));
    WriteResource("Test/Stereo.wav", Tone(2));
  }

  Ref<SoundSource> Play(const std::string& fields, Vec3 position = {}) {
    const Ref<Object> object = Build("SoundSource: {playWhenEnabled: true, " + fields + "}");
    object->SetPosition(position);
    return object->Get<SoundSource>();
  }

  /// The left and right peaks, once a change has settled.
  Vec2 Peaks() {
    RunFrames(6);
    // Throws away what was recorded while the change settled; only the three frames that follow
    // are measured.
    Audio::Listen();
    RunFrames(3);
    const std::vector<float> samples = Audio::Listen();
    Vec2 peaks;
    // Samples alternate between left and right, so even indices belong to x and odd ones to y.
    for (size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
    return peaks;
  }
};

class AudioTimingTest : public AudioTest, public testing::WithParamInterface<SoundOutput> {
 protected:
  AudioTimingTest() : AudioTest(GetParam()) {}
};
// Runs the timing test on both outputs, since a silent one must keep the same time.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioTimingTest,
                         testing::Values(SoundOutput::Silent, SoundOutput::Loopback));

TEST_P(AudioTimingTest, PlayingFollowsRealTimeAndPitch) {
  // Stopped game time must not stop sounds. After 0.45 seconds the half-second tone still plays,
  // while the one at double pitch ended at 0.25.
  Time::SetScale(0);
  const auto plain = Play("sound: Test/Mono"), high = Play("sound: Test/Mono, pitch: 2");
  const auto looped = Play("sound: Test/Mono, loop: true");
  RunSeconds(0.45f);
  EXPECT_TRUE(plain->IsPlaying());
  EXPECT_FALSE(high->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());
  Hide(looped);
  // Play has no effect on a source whose object is hidden.
  looped->Play();
  EXPECT_FALSE(looped->IsPlaying());
  EXPECT_LT(Peaks().x, 0.001f);
}

TEST_F(AudioTest, SoundsArePlacedRoundTheListener) {
  const Ref<Object> ear = Build("{position: [1000, 0, 0], rotation: [0, 90, 0], SoundListener: {}}");
  const auto source = Play("sound: Test/Mono, loop: true, spatial: true", {1000, 0, -50});
  const Vec2 near = Peaks();
  EXPECT_GT(near.y, 3 * near.x) << "looking along x, -z is to the right";

  source->Owner().SetPosition({1000, 0, -300});
  // Both ratios fit a full level up to 75 units: 75 / 300 is 0.25, and the linear fall to 525
  // gives (525 - 300) / (525 - 75) = 0.5.
  EXPECT_NEAR(Peaks().y / near.y, 0.25f, 0.02f);
  source->rollOff = RollOff::Linear;
  source->maxDistance = 525;
  EXPECT_NEAR(Peaks().y / near.y, 0.5f, 0.02f);

  // Changing the sound stops the source, so it must be played again. A stereo sound keeps its own
  // sides: the tone stays on the left although the source lies to the right.
  source->sound = Resources::Require<Sound>("Test/Stereo");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  const Vec2 stereo = Peaks();
  EXPECT_NEAR(stereo.x, 0.5f, 0.02f);
  EXPECT_LT(stereo.y, 0.01f);
}

TEST_F(AudioTest, AFullMixerKeepsTheLoudestAndDoesNotClip) {
  std::vector<Ref<SoundSource>> crowd;
  crowd.reserve(100);
  for (int i = 0; i < 100; ++i) crowd.push_back(Play("sound: Test/Mono, loop: true, volume: 0.0001"));
  RunFrames();
  Play("sound: Test/Stereo, loop: true");
  // The crowd adds at most 100 * 0.0001 * 0.5 = 0.005, so a peak near 0.5 means that the newcomer
  // was given a voice.
  EXPECT_NEAR(Peaks().x, 0.5f, 0.05f);

  for (const auto& source : crowd) source->volume = 1;
  const Vec2 peaks = Peaks();
  EXPECT_GT(peaks.x, 0.5f);
  // A hundred tones at half level could add up to 50, yet the output stays about within full
  // scale.
  EXPECT_LE(peaks.x, 1.01f);
}

TEST_F(AudioTest, AMalformedFileIsAContentError) {
  WriteResource("Test/Broken.wav", "RIFF but nothing more");
  EXPECT_THROW(Resources::Load<Sound>("Test/Broken"), ContentError);
  // A missing file gives an empty result, while an unreadable one throws.
  EXPECT_FALSE(Resources::Load<Sound>("Test/Absent"));
}

}  // namespace
}  // namespace engine
