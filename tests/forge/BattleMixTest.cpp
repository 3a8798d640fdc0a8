/*
 * Plays music and then a crowded fight, captures both by loopback and compares their loudness.
 * Listen hands over what has sounded since its last call, so it is called once between the two
 * parts and once at the end; without the first call the music alone would be mixed into the
 * battle's figures.
 */
#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "forge/sound/Sound.h"
#include "support/EngineTest.h"

namespace forge::sound {
namespace {

/// The shipped clips as the player hears them, through the engine's mixer.
class BattleMixTest : public EngineTest {
 protected:
  BattleMixTest() : EngineTest(engine::SoundOutput::Loopback) {}

  // Only a distance above 0 makes the source spatial.
  void Play(const std::string& clip, float distance = 0, float volume = 1) {
    Build(
        fmt::format("{{position: [0, 0, {}], SoundSource: "
                    "{{sound: Audio/{}, volume: {}, spatial: {}, rollOff: Linear, playWhenEnabled: true}}}}",
                    distance, clip, volume, distance > 0));
  }

  /// The left channel since the last call.
  static Sound Listen() {
    const std::vector<float> stereo = engine::Audio::Listen();
    Sound left;
    // The samples alternate between the channels, left first.
    for (size_t i = 0; i < stereo.size(); i += 2) left.samples.push_back(stereo[i]);
    return left;
  }
};

TEST_F(BattleMixTest, AFirefightStandsAboveTheMusicAndLeavesTheLimiterIdle) {
  Play("BGM1", 0, 0.5);
  RunSeconds(8);
  const Sound music = Listen();

  struct Cue {
    const char* clip;
    int everyFrames;
    float distance;
  };
  const Cue cues[] = {
      {"Guns/Shot2", 5, 0},  {"blood", 7, 200},      {"hit_rock", 17, 300},  {"m100002_a", 23, 90},
      {"m100012_a", 47, 90}, {"m100004_d", 71, 250}, {"headshot", 113, 200}, {"Grenade_Explosion", 199, 200}};
  for (int frame = 1; frame <= 480; ++frame) {
    for (const Cue& cue : cues) {
      // In 480 frames the shot sounds 96 times, but the grenade only twice, at 199 and 398.
      if (frame % cue.everyFrames == 0) Play(cue.clip, cue.distance);
    }
    RunFrames();
  }
  const Sound battle = Listen();

  RecordProperty("musicLoudness", std::to_string(music.Loudness()));
  RecordProperty("battleLoudness", std::to_string(battle.Loudness()));
  RecordProperty("battlePeak", std::to_string(battle.Peak()));
  EXPECT_GT(music.Loudness(), -33);
  EXPECT_GT(battle.Loudness(), music.Loudness() + 8);
  EXPECT_LT(battle.Peak(), 0.95);
}

}  // namespace
}  // namespace forge::sound
