/*
 * Loads one scene and checks it as a whole: a falling body, a clip, a route and the drawn picture.
 * The starting values are read before time runs, and the later checks build on the time already
 * spent, so their order matters.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using FacilitiesTest = EngineTest;

/// The scene that `forge sheet scene Facilities` draws for review does what its parts are for.
TEST_F(FacilitiesTest, TheShowcaseMovesFallsAndDraws) {
  Scenes::Load("Facilities");
  RunFrames();
  ASSERT_EQ(Scenes::CurrentName(), "Facilities");
  const Ref<Object> bottle = Scenes::FindNamed("Bottle"), hip = Scenes::FindNamed("Bip001 Pelvis");
  ASSERT_TRUE(bottle && hip);
  const Vec3 start = bottle->Position(), stride = hip->LocalEuler();
  const Ref<NavAgent> walker = Scenes::FindNamed("Walker")->Get<NavAgent>();
  const Vec3 goal = walker->Owner().Position() + Vec3(50, 0, -30);
  walker->SetDestination(goal);

  RunSeconds(0.5f);
  // Half a second is early enough to catch the bottle falling; two seconds later it must lie
  // still, which two heights taken half a second apart show.
  EXPECT_LT(bottle->Get<Body>()->Velocity().y, -100);
  EXPECT_GT(glm::distance(hip->LocalEuler(), stride), 1) << "the walker's clip";

  RunSeconds(2);
  const float rest = bottle->Position().y;
  RunSeconds(0.5f);
  EXPECT_NEAR(bottle->Position().y, rest, 0.5f);
  EXPECT_LT(rest, start.y - 150);
  EXPECT_LT(glm::distance(walker->Owner().Position(), goal), 10) << "the walker's route";

  const Picture withInterface = application.TakePicture();
  // The same view is drawn with and without the canvas, so a difference at one point reveals the
  // panel.
  Scenes::FindNamed("UICanvas")->SetActive(false);
  const Picture world = application.TakePicture();
  const auto at = [](const Picture& picture, float x, float y) {
    return picture.At(static_cast<int>(x * picture.width), static_cast<int>(y * picture.height));
  };
  const Color sky = at(world, 0.5f, 0.02f);
  EXPECT_GT(sky.r + sky.g + sky.b, 0.6f);
  EXPECT_NE(at(withInterface, 0.17f, 0.25f), at(world, 0.17f, 0.25f)) << "the interface's panel";
}

}  // namespace
}  // namespace engine
