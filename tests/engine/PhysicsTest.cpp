/*
 * Checks ray casts, overlaps, forces, contacts and triggers in small scenes whose distances can be
 * worked out by hand. Queries are asked directly, without a step in between, while bodies and
 * triggers are advanced by physics steps of 0.02 seconds. A sensor added to an object gathers its
 * hooks in one string, so a comparison covers both the number and the order of the reports. Loops
 * hide what they have built before the next pass, since leftover colliders would be hit again.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "support/EngineTest.h"
#include "support/TestModel.h"

namespace engine {
namespace {

/// Notes each hook as a letter: Contact, Entered, Stayed.
struct Sensor final : Component {
  void ContactEntered(const Contact& contact) override { Note('C', contact); }
  void TriggerEntered(const Contact& contact) override { Note('E', contact); }
  void TriggerStayed(const Contact& contact) override { Note('S', contact); }
  // Place and partner come from the first hook alone, so they must be stored before the letter is
  // added. The reaction runs last, because it may hide or destroy this very object.
  void Note(char hook, const Contact& contact) {
    if (felt.empty()) firstPlace = Owner().Position(), firstOther = contact.other;
    felt += hook;
    if (react) react();
  }

  std::string felt;
  Vec3 firstPlace;
  Ref<Collider> firstOther;
  std::function<void()> react;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    WriteResource("Test/Flat.glb", TestModel().Terrain(2, 4, [](float, float) { return 0; }).Bytes());
  }

  void Steps(int count) {
    // Each frame lasts a hair longer than one step, so that rounding cannot leave it just short of
    // one.
    for (int i = 0; i < count; ++i) application.RunFrame(Time::kPhysicsStep * 1.0001f);
  }
};

TEST_F(PhysicsTest, RaysAndOverlapsMeetEveryShapeUnderAScaledTurnedParent) {
  // The turn maps local x to world -z, and lengths grow tenfold. The box gives 100 - 30 / 2 = 85,
  // the sphere 100 - 10 - 20 = 70, the upright capsule 100 - 10 = 90. The turned mesh is shifted
  // away from the ray, to 110.
  const Ref<Object> parent = Build("{position: [7000, 0, 100], rotation: [0, 90, 0], scale: 10}");
  const struct {
    const char* yaml;
    float surface;
  } kShapes[] = {
      {"{scale: [3, 1, 1], BoxCollider: {size: [1, 2, 2]}}", 85},
      {"SphereCollider: {radius: 2, center: [1, 0, 0]}", 70},
      {"CapsuleCollider: {radius: 1, height: 6, axis: X}", 70},
      {"CapsuleCollider: {radius: 1, height: 6, center: [0, 1.5, 0]}", 90},
      {"{rotation: [0, 0, 90], MeshCollider: {mesh: Test/Flat, center: [0, 1, 0]}}", 110},
  };
  for (const auto& [yaml, surface] : kShapes) {
    SCOPED_TRACE(yaml);
    const Ref<Object> object = Build(yaml, parent);
    // The direction has length 5, yet distances must come out in world units.
    const Ray ray{{7000, 0, 0}, {0, 0, 5}};
    const auto hit = Physics::Cast(ray);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, surface, 0.01f);
    EXPECT_NEAR(hit->point.z, surface, 0.01f);
    // The mesh is met from its underside, and even there the normal has to face the ray.
    EXPECT_NEAR(hit->normal.z, -1, 0.001f);
    EXPECT_FALSE(Physics::Cast(ray, {}, surface - 1));
    EXPECT_FALSE(Physics::Cast({ray.origin, -ray.direction}));
    // The widest shape is the sphere, with a world radius of 20, so 21 to the side misses them
    // all.
    EXPECT_FALSE(Physics::Cast({ray.origin + Vec3(21, 0, 0), ray.direction}));
    EXPECT_FALSE(Physics::Cast({hit->point + kForward, kForward})) << "from inside or behind";
    EXPECT_EQ(Physics::Overlap(ray.origin, surface + 0.5f).size(), 1u);
    EXPECT_EQ(Physics::Overlap(ray.origin, surface - 0.5f).size(), 0u);
    Hide(object);
  }
}

TEST_F(PhysicsTest, QueriesSeeChangesAtOnce) {
  const Ref<Object> root = Build("children: [{name: Foot, position: [0, 0, 10], SphereCollider: {}}]");
  const Ref<Object> foot = root->Child(0), wall = Build("{position: [0, 0, 20], BoxCollider: {}}");
  // Casts must pass over this trigger although it is nearest. Overlaps do count it: the last check
  // finds it together with the wall.
  Build("{position: [0, 0, 5], BoxCollider: {trigger: true}}");
  const auto struck = [](LayerMask layers = {}) {
    return Ref<Object>(Physics::Cast({{}, kForward}, layers).value().collider->Owner());
  };
  EXPECT_EQ(struck(), foot);
  foot->SetLayer(12);
  EXPECT_EQ(struck(LayerMask::Except(12)), wall);
  EXPECT_EQ(Physics::Overlap({}, 70, LayerMask::Only(12)).size(), 1u);
  // The foot moves along to z = 25, behind the wall at 20, and the cast must know it before any
  // frame has run.
  root->SetPosition({0, 0, 15});
  EXPECT_EQ(struck(), wall);
  root->SetLocalScale(0);
  EXPECT_EQ(Physics::Overlap({}, 70, LayerMask::Only(12)).size(), 0u);
  root->Destroy();
  RunFrames();
  EXPECT_EQ(Physics::Overlap({}, 70).size(), 2u);
}

TEST_F(PhysicsTest, ForcesAddUpAndActForOneStep) {
  const auto body = Build("Body: {mass: 2, gravity: 10}")->Get<Body>();
  body->AddForce({0, 0, 8000});
  body->AddForce({0, 0, 2000});
  Steps(50);
  // (8000 + 2000) / 2 * 0.02 = 100. Had the forces lasted for all 50 steps, the speed would be
  // 5000.
  EXPECT_NEAR(body->Velocity().z, 100, 0.01f);
  EXPECT_NEAR(body->Velocity().y, -10, 0.01f);
  EXPECT_NEAR(body->Owner().Position().z, 100, 0.1f);
  body->kinematic = true;
  Steps(5);
  // At its old speed of 100 the body would have gone 10 further in five steps.
  EXPECT_NEAR(body->Owner().Position().z, 100, 0.1f);
}

TEST_F(PhysicsTest, SmallFastItemsNeverPassThroughThinGround) {
  const Vec3 field(6500, 200, -1000);
  for (const char* ground : {"MeshCollider: {mesh: Test/Flat}", "BoxCollider: {size: [2, 0.00001, 2]}",
                             "BoxCollider: {size: [2, 0.00001, 2], trigger: true}"}) {
    const Ref<Object> floor = Build(ground);
    floor->SetPosition(field);
    floor->SetLocalScale(2000);
    for (const char* shape : {"SphereCollider: {}", "BoxCollider: {}", "CapsuleCollider: {}"}) {
      for (int throwNumber = 0; throwNumber < 40; ++throwNumber) {
        SCOPED_TRACE(testing::Message() << ground << shape << throwNumber);
        const Ref<Object> item = Build(std::string("Body: {}\n") + shape);
        const auto sensor = item->Add<Sensor>();
        // Hiding the item at its first hook keeps later letters, such as a trigger's stays, out of
        // the string.
        sensor->react = [&] { Hide(item); };
        item->SetPosition(field + kUp * 30.f);
        item->SetLocalScale(throwNumber % 2 ? 0.05f : 1);
        item->SetEuler(Vec3(Random::Range(0.f, 360.f)));
        // A positive pitch points downward. At speed 500 one step covers 10 units, far more than
        // the item's size. Even at 3 degrees the fall of 30 takes about 1.15 seconds, within the
        // 1.4 seconds of 70 steps.
        item->Get<Body>()->SetVelocity(FromEuler({Random::Range(3.f, 90.f), Random::Range(0.f, 360.f), 0}) *
                                       kForward * 500.f);
        Steps(70);
        ASSERT_EQ(sensor->felt, floor->Get<Collider>()->trigger ? "E" : "C");
        // This allows 0 to 1.1 above the ground, so the item's centre may not have sunk below it
        // when the hook comes.
        ASSERT_NEAR(sensor->firstPlace.y, field.y + 0.55f, 0.55f);
        item->Destroy();
      }
    }
    Hide(floor);
  }
}

TEST_F(PhysicsTest, ABodySlidesToRestWithOneContact) {
  const auto ground = Build("{scale: 1000, MeshCollider: {mesh: Test/Flat}}")->Add<Sensor>();
  const Ref<Object> item = Build("{position: [0, 5, -20], SphereCollider: {}, Body: {gravity: 100}}");
  item->Get<Body>()->SetVelocity({30, 0, 90});
  Steps(200);
  // A contact is reported when it begins, not again for each step of the slide.
  EXPECT_EQ(ground->felt, "C");
  EXPECT_NEAR(item->Position().y, 0.5f, 0.05f);
  // The fall of 4.5 takes 0.3 seconds and ends near z = 7, so getting beyond 20 requires sliding
  // on.
  EXPECT_GT(item->Position().z, 20);
  EXPECT_EQ(item->Get<Body>()->Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, AnItemMeetsOnlyItsLayersAndNotItsOwnParts) {
  Build("{layer: 8, position: [0, 0, 50], BoxCollider: {size: 20}}");
  const Ref<Object> bone = Build("{position: [0, 0, 55], CapsuleCollider: {radius: 1, height: 8}}");
  const Ref<Object> item = Build(R"(
Body: {gravity: 0}
SphereCollider: {meets: {except: [8]}}
children: [{name: Cloud, SphereCollider: {radius: 9, trigger: true, meets: [0]}}]
)");
  const auto sensor = item->Add<Sensor>();
  item->Get<Body>()->SetVelocity({0, 0, 500});
  Steps(10);
  // Neither the item's own cloud, which surrounds it from the start, nor the box on layer 8 may
  // add a letter.
  EXPECT_EQ(sensor->felt, "C");
  EXPECT_EQ(sensor->firstOther, bone->Get<Collider>());
  // The capsule's centre at 55 less its radius of 1 and the sphere's 0.5. By then the item is deep
  // inside the box, which begins at z = 40.
  EXPECT_NEAR(sensor->firstPlace.z, 53.5f, 0.05f);
}

TEST_F(PhysicsTest, ATriggerReportsFromItsFirstStepAndAfreshWhenEnabledAgain) {
  const auto flame = Build("BoxCollider: {size: [10, 10, 200], trigger: true}")->Add<Sensor>();
  const auto inside = Build("{position: [5, 0, 90], SphereCollider: {}}")->Add<Sensor>();
  const auto beside = Build("{position: [6, 0, 0], SphereCollider: {}}")->Add<Sensor>();
  Steps(2);
  flame->Owner().Get<Collider>()->SetEnabled(false);
  flame->Owner().Get<Collider>()->SetEnabled(true);
  Steps(1);
  // The first step gives E and S, the second S, and the step after enabling again E and S. The
  // sphere at x = 6 reaches only to 5.5, short of the box's face at 5.
  EXPECT_EQ(flame->felt, "ESSES");
  EXPECT_EQ(inside->felt, "ESSES");
  EXPECT_EQ(beside->felt, "");

  beside->Owner().SetPosition({});
  flame->felt.clear();
  // The first report removes the flame and two of its partners while reporting is under way. The
  // bystander, also inside the flame, must then hear nothing.
  flame->react = [&] {
    for (const auto& sensor : {flame, inside, beside}) Hide(sensor), sensor->Owner().Destroy();
  };
  const Ref<Object> bystander = Build("SphereCollider: {}");
  const auto unheard = bystander->Add<Sensor>();
  Steps(2);
  EXPECT_FALSE(flame);
  EXPECT_EQ(unheard->felt, "");
}

}  // namespace
}  // namespace engine
