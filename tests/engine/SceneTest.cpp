/*
 * Exercises objects, components, templates, scenes, routines and tweens by letting frames run and
 * looking at what is left. A probe component with fields of many kinds writes its life hooks to a
 * shared journal, which the fixture empties before each test. The tests build objects from YAML
 * text, hang routines and callbacks on probes, and advance time in frames of 1/60 second. Where a
 * provoked failure is reported instead of reaching the test, expectedErrors holds how many there
 * were.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> journal;

// Calm is 0, Angry 7 and Tired 8, so code that took a name's position for its value would be found
// out.
NAMED_ENUM(Mood, Calm, Angry = 7, Tired);

class Probe final : public Component {
 public:
  // Templates set these fields by name and Clone carries them over. A member that is not listed,
  // such as onFrame, cannot be written in a template.
  void Fields(FieldVisitor& field) override {
    field("mood", mood);
    field("color", color);
    field("curve", curve);
    field("friends", friends);
    field("twin", twin);
    field("numbers", numbers);
  }

  Mood mood = Mood::Calm;
  Color color;
  Curve curve;
  std::vector<Ref<Object>> friends;
  Ref<Probe> twin;
  std::map<std::string, float> numbers;
  std::function<void()> onFrame;

 private:
  void Note(const char* hook) { journal.push_back(Owner().Name() + ' ' + hook); }
  void Created() override { Note("created"); }
  void Enabled() override { Note("enabled"); }
  void Started() override { Note("started"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }
  void Frame() override {
    if (onFrame) onFrame();
  }
};

// Both parameters are taken by value, so they live in the coroutine's frame. References would
// dangle once the caller's temporaries are gone, long before the wait ends.
Routine Later(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

// An exception from the first routine leaves this one as well, so the second is then never
// awaited.
Routine Both(Routine first, Routine second) {
  co_await first;
  co_await second;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    ComponentTypes::Register<Probe>();
    journal.clear();
  }

  Ref<Probe> NewProbe(const Ref<Object>& parent = {}) {
    return Object::Create("probe", parent)->Add<Probe>();
  }
};

TEST_F(SceneTest, HooksFollowAnObjectThroughItsLife) {
  const Ref<Object> root =
      Build("{name: a, active: false, Probe: {}, children: [{name: b, Probe: {enabled: false}}]}");
  RunFrames();
  EXPECT_THAT(journal, ElementsAre());

  root->SetActive(true);
  // These hooks come from within SetActive, before any frame; only the start waits for one. The
  // probe of b is created with its object but, being disabled itself, not enabled.
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a created", "a enabled", "b created"));
  RunFrames();
  root->SetActive(false);
  root->SetActive(true);
  root->Destroy();
  // Destroy takes effect with the next frame, so the reference holds until then.
  EXPECT_TRUE(root);
  RunFrames();
  // Switching off and on repeats neither the creation nor the start. As b was never enabled, it is
  // not disabled at the end either.
  EXPECT_THAT(journal, ElementsAre("a started", "a disabled", "a enabled", "a disabled", "a destroyed",
                                   "b destroyed"));
  EXPECT_FALSE(root);
  EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsTheWorldPose) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  // Angles come back within 0 to 360, so -20 reads as 340 and -60 as 300.
  ExpectNear(ToEuler(FromEuler({-20, -60, 35})), {340, 300, 35});
  ExpectNear(LookRotation({1, 0, 0}) * kUp, kUp);

  const Ref<Object> parent = Build("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 0.5}");
  const Ref<Object> child = Build("{position: [10, 2, 4], rotation: [10, 20, 30]}");
  child->SetParent(parent);
  ExpectNear(child->Position(), {10, 2, 4});
  // The child is (0, 2, 4) away from its parent. Undoing the quarter turn gives (-4, 2, 0), and
  // dividing by the scale of 0.5 gives (-8, 4, 0).
  ExpectNear(child->LocalPosition(), {-8, 4, 0});
  ExpectNear(child->Euler(), {10, 20, 30});
  ExpectNear(child->LocalScale(), Vec3(2));
  parent->SetLocalPosition({0, 0, 0});
  ExpectNear(child->Position(), {0, 2, 4});
  // Accepting this would make the parent its own descendant.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, TemplatesIncludePatchAndCopyWithRemappedReferences) {
  WriteResource("Test/Base.yaml", R"(
Probe: {mood: Tired, color: "#ff000080", curve: [[0, 0], [2, 4]], friends: [Arm/Hand, .], twin: $Hand, numbers: {a: 1}}
children: [{name: Arm, children: [{name: Hand, Probe: {twin: ../..}}]}])");
  const Ref<Object> first = Build(R"(
include: Test/Base
Probe: {numbers: {b: 2}}
patch: {$Hand: {tag: Iron, layer: Enemy}})");
  const Ref<Object> outsider = Object::Create("outsider");
  first->Get<Probe>()->friends.push_back(outsider);

  // Cloning a component copies its whole object with all children, and returns the matching
  // component of the copy.
  const Ref<Probe> copy = Clone(first->Get<Probe>());
  const Ref<Object> hand = copy->Owner().Find("Arm/Hand");
  EXPECT_EQ(static_cast<int>(copy->mood), 8);
  EXPECT_EQ(copy->color, Color::FromBytes(255, 0, 0, 128));
  // The curve runs straight from (0, 0) to (2, 4), so 0.5 gives 1.
  EXPECT_FLOAT_EQ(copy->curve.At(0.5f), 1);
  // The including template adds b to the included numbers and does not replace them.
  EXPECT_EQ(copy->numbers, (std::map<std::string, float>{{"a", 1}, {"b", 2}}));
  // References into the copied tree now lead to the copy's own objects, while the one to an object
  // outside it stays as it was.
  EXPECT_THAT(copy->friends, ElementsAre(hand, Ref<Object>(copy->Owner()), outsider));
  // The hand's path ../.. climbs over Arm to the root, so the two probes refer to each other, in
  // the copy as well.
  EXPECT_EQ(copy->twin->twin, copy);
  EXPECT_EQ(hand->Tag(), "Iron");
  EXPECT_EQ(hand->Layer(), LayerNamed("Enemy"));
}

TEST_F(SceneTest, AMalformedTemplateIsReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Probe: {moood: Calm}", "no field \"moood\""},
      {"Probe: {mood: calm}", "none of: Calm Angry Tired"},
      {"Probe: {twin: Nobody}", "no object"},
      {"Probe: {twin: {template: No/Such}}", "no resource"},
      {"Prob: {}", "no component"},
      {"position: [1, x, 3]", "expected a number"},
      {"style: nothing", "no style"},
      {"include: Test/Broken", "refers to itself"},
      {"tag: [}", "flow"},
      {"name: b", "given twice"},
  };
  for (const auto& [line, problem] : cases) {
    WriteResource("Test/Broken.yaml", std::string("name: a\n") + line);
    EXPECT_THAT(
        [] { Template::Instantiate("Test/Broken"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Test/Broken.yaml:2"), HasSubstr(problem))));
  }
}

TEST_F(SceneTest, SceneChangesWaitForTheirGateAndSpareKeptObjects) {
  WriteResource("Scenes/Next.yaml", "objects: [{name: next, Probe: {}}]");
  const Ref<Object> doomed = Object::Create("doomed"), kept = Object::Create("kept");
  kept->KeepAcrossScenes();

  Scenes::Load("Nowhere");
  RunFrames();
  // The failed load reports one error and leaves the current scene as it is, which the check on
  // the doomed object confirms.
  expectedErrors = 1;
  const auto load = Scenes::LoadInBackground("Next");
  RunFrames(5);
  // The scene is loaded after these frames but held back, and the old objects live on until
  // activation is allowed.
  EXPECT_EQ(load->Progress(), SceneLoad::kReady);
  EXPECT_TRUE(doomed);

  load->AllowActivation();
  RunFrames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(kept && Scenes::FindNamed("next"));
}

TEST_F(SceneTest, AResourceOutlastsOneSceneWithoutItAndAPassageFreesNothing) {
  WriteResource("Test/Thing.yaml", "name: thing");
  WriteResource("Scenes/Uses.yaml", "objects: [{include: Test/Thing}]");
  WriteResource("Scenes/Other.yaml", "objects: [{name: other}]");
  WriteResource("Scenes/Passage.yaml", "freesResources: false\nobjects: []");
  const auto change = [this](const char* scene) {
    Scenes::Load(scene);
    RunFrames();
  };
  // A weak pointer does not keep the template alive, so it shows when the engine lets go.
  const std::weak_ptr<const Template> thing = Resources::Load<Template>("Test/Thing");
  change("Uses");
  change("Other");
  // This is the second scene in a row without the template, but with freesResources off it must
  // not count.
  change("Passage");
  EXPECT_FALSE(thing.expired());
  change("Uses");
  change("Other");
  // This time the second scene without the template is an ordinary one, and the template goes.
  change("Other");
  EXPECT_TRUE(thing.expired());
}

TEST_F(SceneTest, WhereContentIsEssentialABrokenResourceEndsTheRun) {
  WriteResource("Test/Broken.yaml", "name: a\nnoSuchField: 1\n");
  Errors::MakeContentEssential();
  // The cause runs inside a routine, where an ordinary exception would be caught. A FatalError has
  // to get out through RunFrames.
  const auto ends = [&](const std::function<void()>& cause, const char* naming) {
    NewProbe()->Run(Later(NextFrame(), cause));
    EXPECT_THAT([&] { RunFrames(2); }, testing::ThrowsMessage<FatalError>(HasSubstr(naming)));
  };
  ends([] { Scenes::Load("Nowhere"); }, "Nowhere");
  ends([] { Template::Instantiate("Test/Broken"); }, "Test/Broken.yaml:2");

  // Even in this mode, an exception that has nothing to do with content is only reported.
  NewProbe()->Run(Later(NextFrame(), [] { throw std::runtime_error("expected"); }));
  RunFrames(2);
  expectedErrors = 1;
}

TEST_F(SceneTest, RoutinesWaitOnScaledTimeAndStopByNameOrDeactivation) {
  const Ref<Probe> probe = NewProbe();
  std::string done;
  const auto mark = [&](char letter) { return [&done, letter] { done += letter; }; };
  probe->Run(Both(Later(Seconds(1), mark('a')), Later(Until([&] { return done.size() == 2; }), mark('c'))));
  probe->Run(Later(RealSeconds(3), mark('b')));
  // The routine stops itself by name while it is running, so its second half must never add an x.
  probe->Run("named",
             Both(Later(NextFrame(), [&] { probe->StopRoutine("named"); }), Later(NextFrame(), mark('x'))));
  Time::SetScale(0.5f);
  // At half speed 119 frames make 0.99 seconds of scaled time; the 120th completes the second.
  RunFrames(119);
  EXPECT_EQ(done, "");
  RunFrames();
  EXPECT_EQ(done, "a");
  // Two real seconds have passed, so 1.1 more reach the 3 that b waits for. With two letters
  // written, the condition for c holds.
  RunSeconds(1.1f);
  EXPECT_EQ(done, "abc");

  probe->Run(Later(NextPhysicsStep(), mark('y')));
  // Hiding ends the routine for good; showing the probe again does not resume it, so y is never
  // written.
  Hide(probe);
  Show(probe);
  RunSeconds(1);
  EXPECT_EQ(done, "abc");
}

TEST_F(SceneTest, AnExceptionAbandonsOnlyItsOwnCallback) {
  const auto fail = [] { throw std::runtime_error("expected"); };
  const Ref<Probe> probe = NewProbe();
  int frames = 0;
  // Only the first call throws. The count of 5 below proves that the component still gets its
  // later frames.
  probe->onFrame = [&] { ++frames == 1 ? fail() : void(); };
  probe->Run(Both(Later(NextFrame(), fail), Later(NextFrame(), fail)));
  probe->Run(Later(Until([&] { return fail(), true; }), fail));
  tween::Value(probe, 0, 1, 1, [&](float) { fail(); });
  RunFrames(5);
  EXPECT_EQ(frames, 5);
  // One error each from the frame hook, the pair of routines, the condition and the tween. The
  // tween would fail again in every frame if it were not dropped after the first.
  expectedErrors = 4;
}

TEST_F(SceneTest, CallbacksMayDestroyTheirOwnWorld) {
  WriteResource("Scenes/Empty.yaml", "objects: []");
  const std::function<void(Object&)> blows[] = {
      [](Object& object) { object.Destroy(); },
      [](Object& object) { object.Parent()->Destroy(), object.Destroy(); },
      [](Object&) { Scenes::Load("Empty"); },
  };
  for (const auto& blow : blows) {
    for (const bool fromTween : {false, true}) {
      const Ref<Probe> probe = NewProbe(Object::Create("parent"));
      const auto strike = [&] { blow(probe->Owner()); };
      // The repeating call and the ten-second tween are still pending when the blow falls, and
      // must end together with the object.
      probe->Repeat(0, 0, [probe] { probe->mood = Mood::Angry; });
      const Tween survivor = tween::Scale(probe, 2.f, 10);
      fromTween ? void(tween::After(probe, 0, strike)) : probe->Run(Later(NextFrame(), strike));
      RunFrames(3);
      EXPECT_FALSE(probe || survivor);
    }
  }
}

TEST_F(SceneTest, TweensEaseDelayLoopAndComplete) {
  const Ref<Object> object = Object::Create("mover");
  bool completed = false;
  tween::LocalMoveX(object, 10, 1).Delay(0.5f).OnComplete([&] { completed = true; });
  tween::LocalMoveY(object, 4, 0.75f).Linear().Loops(Tween::kForever, Loop::BackAndForth);
  tween::Spin(object, {0, 0, 50}, 0.5f).Linear().Loops(Tween::kForever, Loop::Incremental);
  object->SetActive(false);
  // The move along x must start from this 2, although it was created earlier, because its start is
  // read after the delay. Tweens also keep running on an inactive object.
  object->SetLocalPosition({2, 0, 0});
  RunSeconds(1);
  // After 1 second x is halfway through its move, which the default easing turns into 1 - 0.5 *
  // 0.5 = 0.75. y has made one trip of 0.75 seconds and a third of the way back, so two thirds of
  // 4 remain.
  ExpectNear(object->LocalPosition(), {2 + 8 * 0.75f, 4 * 2 / 3.f, 0});
  ExpectNear(object->LocalEuler(), {0, 0, 100});
  RunSeconds(0.5f);
  EXPECT_TRUE(completed);

  Tween::KillAll(*object);
  Time::SetScale(0);
  tween::LocalRotate(object, {0, 0, 0}, 0.1f);
  // With the time scale at 0 only this unscaled tween moves. It swings out and returns to x = 10,
  // while the rotation stays at the 150 degrees reached by three spins of 50.
  tween::PunchPosition(object, {5, 5, 0}, 0.5f).Unscaled();
  RunSeconds(0.1f);
  EXPECT_GT(object->LocalPosition().x, 11);
  RunSeconds(1);
  ExpectNear(object->LocalPosition(), {10, 0, 0});
  ExpectNear(object->LocalEuler(), {0, 0, 150});
}

TEST(EaseTest, EveryCurveJoinsItsEndsWithoutJumps) {
  // The loop goes by number up to InOutBounce, so an easing declared after that one would not be
  // covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [ease](int i) { return Eased(static_cast<Ease>(ease), i / 1000.f); };
      // Neighbouring points are a thousandth apart, so a difference of 0.05 leaves room for steep
      // curves but not for a jump between two pieces.
      ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "easing " << ease << " at step " << step;
    }
  }
}

}  // namespace
}  // namespace engine
