/*
 * Plays small generated clips on a two-bone body and checks poses, events and states after set
 * times. The fixture writes the model, Stage builds a body with the component under test, and an
 * Audience on that body collects the event names as a string. Its `react` hook lets a test
 * interfere from inside an event.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/TestModel.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Audience final : Component, ClipListener {
  void ClipEventReached(const ClipEvent& event) override {
    heard += event.handler;
    // Runs after the name is recorded, because it may throw or destroy this very object.
    if (react) react();
  }

  std::string heard;
  std::function<void()> react;
};

class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    // Each clip lasts a second and has its own axis for the hip: x for walk, y for jump, z for
    // idle. A blended position therefore shows the share of each clip.
    WriteResource("Test/Body.glb", TestModel()
                                       .Slide("walk", "Hip", {0, 0, 0}, {10, 0, 0}, 1, true)
                                       .Slide("jump", "Hip", {0, 0, 0}, {0, 10, 0}, 1)
                                       .Turn("jump", "Arm", 350, 50, 1)
                                       .Slide("idle", "Hip", {0, 0, 10}, {0, 0, 10}, 1, true)
                                       .Bytes());
  }

  void Stage(const std::string& component) {
    body = Build("children: [{name: Hip, children: [{name: Arm}]}]\n" + component);
    audience = body->Add<Audience>();
  }
  void ExpectHipAt(Vec3 expected) {
    EXPECT_LT(glm::distance(body->Find("Hip")->LocalPosition(), expected), 0.01f);
  }
  // Empties the record as it reads it, so each check covers only the events since the last one.
  std::string Heard() { return std::exchange(audience->heard, ""); }
  void Frame(float seconds) { application.RunFrame(seconds); }

  Ref<Object> body;
  Ref<Audience> audience;
};

class ClipPlayerTest : public AnimationTest {
 protected:
  ClipPlayerTest() {
    Stage("ClipPlayer: {clips: [Test/Body]}");
    player = body->Get<ClipPlayer>();
    // Out of order on purpose, with "z" far beyond the one-second clip. The expected "amz" shows
    // that events go out by time and that a late one is sent at the clip's end.
    for (ClipState& state : player->States()) state.events = {{"z", 7}, {"m", 0.5f}, {"a", 0}};
  }

  Ref<ClipPlayer> player;
};

TEST_F(ClipPlayerTest, AClipEndsOnItsLastPoseAndCanBePlayedAgain) {
  for (int round = 0; round < 2; ++round) {
    player->Play("jump");
    RunSeconds(0.5f);
    // Playing the running clip again does not rewind it, and an unknown name is ignored: after 0.5
    // seconds the hip is still at 5 of 10.
    player->Play("jump");
    player->Play("absent");
    ExpectHipAt({0, 5, 0});
    // From 350 to 50 the short way is 60 degrees through zero, so halfway is 350 + 30 = 380, which
    // is 20. The long way would give 200.
    EXPECT_NEAR(body->Search("Arm")->LocalEuler().y, 20, 0.1f);
    RunSeconds(1);
    ExpectHipAt({0, 10, 0});
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Heard(), "amz");
  }
  player->Play("idle");
  RunFrames();
  EXPECT_NEAR(body->Search("Arm")->LocalEuler().y, 0, 0.01f) << "what a clip does not key returns to rest";
}

TEST_F(ClipPlayerTest, EventsAreSentOncePerPassHoweverLongTheFrame) {
  player->Find("walk")->speed = 32;
  player->Play("walk");
  // At speed 32 this frame covers 2.75 passes, hence two full "amz" and an "am". The next two
  // quarters reach 3 and 3.25, which adds the "z" of the third pass and the "a" of the fourth.
  // Dividing by 32 is exact in binary, so no rounding shifts the edges.
  Frame(2.75f / 32);
  EXPECT_EQ(Heard(), "amzamzam");
  Frame(0.25f / 32);
  Frame(0.25f / 32);
  EXPECT_EQ(Heard(), "za");

  player->Find("jump")->wrap = Wrap::Hold;
  player->Play("jump");
  RunSeconds(3);
  EXPECT_EQ(Heard(), "amz");
  // A held clip stays on its last pose and still counts as playing, but sends its events once.
  EXPECT_TRUE(player->IsPlaying("jump"));
}

TEST_F(ClipPlayerTest, CrossFadesBlendAndSilenceTheOldClip) {
  player->CrossFade("walk");
  RunSeconds(0.4f);
  Heard();
  for (int frame = 0; frame < 12; ++frame) {
    player->CrossFade("idle", 0.4f);
    RunFrames();
  }
  // Twelve frames are 0.2 seconds, half of the fade, although the call is repeated in each. Walk
  // has reached 6 and idle stands at 10, so half of each gives 3 and 5. Walk passed 0.5 meanwhile,
  // yet its "m" is not heard.
  ExpectHipAt({3, 0, 5});
  EXPECT_EQ(Heard(), "a");
  EXPECT_TRUE(player->IsPlaying("walk"));

  player->CrossFade("walk", 0.1f);
  RunSeconds(0.2f);
  // Walk was still fading out, so it goes on from 0.6 instead of starting over, and is at 0.8 now.
  ExpectHipAt({8, 0, 0});
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(player->IsPlaying("idle"));

  player->Stop();
  RunSeconds(1);
  player->CrossFade("idle", 0.4f);
  RunSeconds(0.2f);
  // After a stop the fade starts from the pose left behind: half of 8 in x, and half of idle's 10
  // in z.
  ExpectHipAt({4, 0, 5});
}

TEST_F(ClipPlayerTest, AQueuedClipWaitsForTheEndAndIsQueuedOnce) {
  player->Play("jump");
  for (int frame = 0; frame < 80; ++frame) {
    player->Queue("idle");
    RunFrames();
    ASSERT_TRUE(player->IsPlaying());
  }
  EXPECT_EQ(Heard(), "amza");
  EXPECT_TRUE(player->IsPlaying("idle"));

  player->Queue("walk");
  // A cross-fade discards the queue. Had walk stayed in it, its loop would still be playing after
  // two seconds.
  player->CrossFade("jump");
  RunSeconds(2);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, ListenersMayThrowDeactivateOrDestroy) {
  player->Find("walk")->speed = 100;
  audience->react = [&] { Hide(body); };
  player->Play("walk");
  RunFrames();
  // At this speed one frame covers more than a whole pass, but hiding the body at the first event
  // holds back the rest.
  EXPECT_EQ(Heard(), "a");
  EXPECT_FALSE(player->IsPlaying());

  Show(body);
  // The clips still key this bone, so playing must cope with its absence.
  body->Find("Hip")->Destroy();
  player->Play("jump");
  // Lets the event at time 0 pass quietly, so that the next reaction comes in the middle of the
  // clip.
  audience->react = nullptr;
  RunFrames(2);
  audience->react = [&] {
    body->Destroy();
    throw std::runtime_error("from a listener");
  };
  RunSeconds(1);
  EXPECT_FALSE(body);
  expectedErrors = 1;
}

TEST_F(AnimationTest, AClipEventMayTakeItsParentOrTheSceneAlong) {
  WriteResource("Scenes/Empty.yaml", "objects: []");
  const std::function<void(Object&)> blows[] = {[](Object& body) { body.Parent()->Destroy(); },
                                                [](Object&) { Scenes::Load("Empty"); }};
  for (const auto& blow : blows) {
    const Ref<Object> parent = Object::Create("parent");
    body = Build("children: [{name: Hip}]\nClipPlayer: {clips: [Test/Body]}", parent);
    audience = body->Add<Audience>();
    const Ref<ClipPlayer> player = body->Get<ClipPlayer>();
    player->Find("walk")->events = {{"a", 0.1f}};
    // Holds its own reference to the body of this round.
    audience->react = [&blow, target = body] { blow(*target); };
    player->Play("walk");
    RunSeconds(0.5f);
    EXPECT_FALSE(body || parent);
  }
}

TEST_F(AnimationTest, TheAnimatorFollowsItsParametersAndCountsRounds) {
  Stage(R"(
Animator:
  clips: [Test/Body]
  entry: Idle
  states:
    Idle: {clip: idle, loop: true, next: [{to: Load, when: ["Shells > 0", "!Zoom"], fade: 0.1}]}
    Load:
      clip: jump
      speed: 2
      countsDown: Shells
      events: [{handler: (, time: 0}, {handler: ), time: 1}]
      next: [{to: Load, when: [Shells], after: 1, fade: 0.1}, {to: Idle, after: 1}]
)");
  const auto animator = body->Get<Animator>();
  ExpectHipAt({0, 0, 10});
  animator->SetInteger("Shells", 3);
  animator->SetBool("Zoom", true);
  RunFrames(5);
  EXPECT_TRUE(animator->IsIn("Base Layer.Idle"));
  animator->SetBool("Zoom", false);
  // Load takes half a second at double speed and uses up a shell each round, so three shells last
  // 1.5 seconds. At 1.4 the third round is running; at 1.7 no shell is left and Idle has taken
  // over.
  RunSeconds(1.4f);
  EXPECT_TRUE(animator->IsIn("Load"));
  RunSeconds(0.3f);
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_EQ(Heard(), "()()()");

  animator->CrossFade("Load", 0);
  animator->SetBool("Zoom", true);
  EXPECT_TRUE(animator->IsIn("Load"));
  Hide(body);
  Show(body);
  // Hiding and showing returns the animator to its entry state and clears its parameters.
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_FALSE(animator->GetBool("Zoom"));
}

TEST_F(AnimationTest, AFaultyAnimatorNamesItsFault) {
  // An unknown clip, an unknown target state, and a condition in a form that is not understood.
  for (const auto& [state, complaint] : {std::pair{"{clip: fly}", "no clip \"fly\""},
                                         {"{next: [{to: Gone}]}", "no state \"Gone\""},
                                         {"{next: [{to: A, when: [N >= 1]}]}", "no condition"}}) {
    Stage(std::string("Animator: {clips: [Test/Body], entry: A, states: {A: ") + state + "}}");
    RunFrames();
    EXPECT_THAT(Errors::Last(), HasSubstr(complaint));
    ++expectedErrors;
  }
}

}  // namespace
}  // namespace engine
