/*
 * Checks when particles are born and end, how commands pass to child systems, and where the
 * particles appear. Effect builds a red system from its fields, the tests let time pass with
 * RunSeconds or RunFrames, and Shown draws a frame and counts the particles in it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawingTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public DrawingTest {
 protected:
  Ref<ParticleSystem> Effect(const std::string& fields, const Ref<Object>& parent = {}) {
    return Build("ParticleSystem: {startColor: '#ff0000', " + fields + "}", parent)->Get<ParticleSystem>();
  }
  // A particle is a square of two triangles.
  int Shown() { return Draw().triangles / 2; }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateAfterItsDelayAndThenEnds) {
  const Ref<ParticleSystem> effect = Effect("startDelay: 0.5, burst: 3, rate: 10.5, lifetime: 2, radius: 1");
  // A copy of the shared random stream, compared at the end: the effect must not take numbers from
  // it, although it scatters its particles.
  RandomStream untouched = Random::Stream();
  effect->Play();
  RunSeconds(0.4f);
  EXPECT_EQ(Shown(), 0);
  RunSeconds(1.5f);
  // The burst of 3 and 10 whole particles from one second at a rate of 10.5. The first ones are
  // 1.4 seconds old and live for 2.
  EXPECT_EQ(Shown(), 13);
  EXPECT_TRUE(effect->IsPlaying());
  // This is 3.6 seconds in, past the delay, the second of emission and the last lifetime, 3.5
  // together.
  RunSeconds(1.7f);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, CommandsReachTheSystemsBelow) {
  const Ref<ParticleSystem> parent = Effect("duration: 0.1");
  // Bursts of 2 every 0.1 seconds would make far more than 7 within a second, so the limit
  // decides.
  Effect("loop: true, burst: 2, duration: 0.1, lifetime: 9, maxParticles: 7", parent->Owner());
  parent->Play();
  RunSeconds(1);
  parent->Stop();
  EXPECT_EQ(Shown(), 7);
  // Stop ends the emission only; the child's living particles keep the parent playing until Clear
  // removes them.
  EXPECT_TRUE(parent->IsPlaying());
  parent->Clear();
  EXPECT_FALSE(parent->IsPlaying());

  parent->Play();
  RunFrames();
  // Hiding drops the particles, and showing again does not start the effect anew.
  Hide(parent);
  Show(parent);
  RunFrames();
  EXPECT_EQ(Shown(), 0);
}

TEST_F(ParticleSystemTest, ScalesWithItsObjectAndFollowsItOnlyWhenAttached) {
  for (const bool attached : {false, true}) {
    const Ref<ParticleSystem> effect = Effect("burst: 1, shape: Box, speed: 1, size: 0.2, lifetime: 5");
    effect->attached = attached;
    effect->Owner().SetLocalScale(2);
    effect->Owner().SetLocalEuler({0, 90, 0});
    effect->Play();
    // The particle has to be born before the object moves, or both cases would look alike.
    RunFrames();
    effect->Owner().SetPosition({0, 2, 0});
    RunSeconds(1);
    Draw();
    // The quarter turn sends it along x, and the scale doubles its speed to 2 units in the second.
    // It is 0.4 wide, so it covers x = 2.15. Its height tells whether it followed the object.
    EXPECT_TRUE(Shows({2.15, attached ? 2 : 0}, kRed));
    EXPECT_TRUE(Shows({2.15, attached ? 0 : 2}, kBlue));
    Hide(effect);
  }
}

TEST_F(ParticleSystemTest, BelowACanvasItIsPartOfTheInterfaceOnly) {
  const Ref<Object> canvas = Build("Canvas: {}");
  camera->Owner().SetPosition({640, 360, -500});
  Time::SetScale(0);
  // At 60 frames a second a rate of 70 gives one particle in the first frame. Unscaled time lets
  // it appear although time stands still.
  Effect("playWhenEnabled: true, unscaledTime: true, rate: 70, size: 60, attached: true", canvas);
  RunFrames();
  // A second copy drawn in the world would make this 2.
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(Shows({0.15, 0.15}, kRed));
}

}  // namespace
}  // namespace engine
