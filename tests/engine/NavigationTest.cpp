/*
 * Builds a hilly ground with obstacles for each test and sends agents across it at 60 frames a
 * second. The fixture's object tree yields the surface, and every agent is spawned under a moved,
 * turned and scaled parent, so agents have to work in world space. The tests set destinations, let
 * time run and compare positions. Those comparisons ignore height where a goal is given at y = 0,
 * since the ground there may lie higher or lower.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "support/EngineTest.h"
#include "support/TestModel.h"

namespace engine {
namespace {

float Hills(float x, float z) { return 12 * std::sin(x / 150) * std::cos(z / 200); }

class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    WriteResource("Test/Hills.glb", TestModel().Terrain(2000, 40, Hills).Bytes());
    // The wall fills x from -150 to 150 and z from 390 to 410. The fence spans z from -1050 to
    // 1050 and so cuts x = 900 off from x = 700.
    surface = Build(R"(
NavSurface: {}
children:
  - {name: Ground, MeshCollider: {mesh: Test/Hills}}
  - {name: Wall, position: [0, 0, 400], BoxCollider: {size: [300, 80, 20]}}
  - {name: Fence, position: [800, 0, 0], BoxCollider: {size: [10, 80, 2100]}}
  - {name: Cloud, position: [0, 0, -400], BoxCollider: {size: 80, trigger: true}}
)")
                  ->Get<NavSurface>();
  }

  Ref<NavAgent> Spawn(Vec3 position, float speed = 40) {
    const Ref<Object> object = Object::Create("Walker", herd);
    object->SetPosition(position);
    auto agent = object->Add<NavAgent>();
    agent->speed = speed;
    return agent;
  }

  static float Distance(const Ref<NavAgent>& agent, Vec3 point) {
    return glm::length(Flat(agent->Owner().Position() - point));
  }

  Ref<NavSurface> surface;
  Ref<Object> herd = Build("{position: [50, 9, 50], rotation: [0, 30, 0], scale: 25}");
};

TEST_F(NavigationTest, TheSurfaceKnowsWhatCanBeReached) {
  EXPECT_TRUE(surface->Connects({-900, 0, -900}, {700, 0, 900}));
  EXPECT_FALSE(surface->Connects({0, 0, 0}, {900, 0, 0}));
  EXPECT_FALSE(surface->Nearest({0, 0, 400}, 15));
  // The wall's face is 10 from its middle and the surface keeps about 10 more clear, so the
  // nearest ground is near z = 380 or 420. Either side will do.
  EXPECT_NEAR(std::abs(surface->Nearest({0, 0, 401}, 30).value().z - 400), 20, 5);
  // x = 40 is the very edge of the cloud, yet ground is found close by, because a trigger cuts no
  // hole in the surface.
  EXPECT_TRUE(surface->Nearest({40, 0, -400}, 5));
}

TEST_F(NavigationTest, AnAgentWalksStraightOnTheGroundAndArrives) {
  const Vec3 start(-700, 30, -800), goal(500, 0, 100);
  const auto agent = Spawn(start, 100);
  // The agent starts out looking straight up, so it must turn to its way within one frame to pass
  // the heading check below.
  agent->Owner().SetRotation(LookRotation(kUp, start - goal));
  agent->SetDestination(goal);
  int frames = 0;
  for (; agent->HasPath() && frames < 2000; ++frames) {
    RunFrames();
    const Vec3 at = agent->Owner().Position();
    ASSERT_NEAR(at.y, Hills(at.x, at.z), 2);
    ASSERT_GT(glm::dot(agent->Owner().Forward(), Vec3(0.8f, 0, 0.6f)), 0.98f);
  }
  // The way is 1200 by 900, hence 1500 long. At speed 100 that takes 15 seconds, or 900 frames.
  EXPECT_NEAR(frames, 900, 20);
  EXPECT_LT(Distance(agent, goal), 0.2f);
}

TEST_F(NavigationTest, AgentsGoRoundWallsAndAsNearAsTheyCan) {
  const auto round = Spawn({20, 0, 300}), barred = Spawn({700, 0, 0}), shy = Spawn({0, 0, 0});
  round->SetDestination({0, 0, 500});
  barred->SetDestination({900, 0, 0});
  shy->stoppingDistance = 20;
  shy->SetDestination({100, 0, 0});
  RunSeconds(5);
  EXPECT_GT(std::abs(round->Owner().Position().x), 120);
  RunSeconds(7);
  EXPECT_LT(Distance(round, {0, 0, 500}), 1);
  // The fence's face is at 795, and the usual clearance of about 10 leaves 785 as the nearest
  // reachable point.
  EXPECT_NEAR(barred->Owner().Position().x, 785, 6);
  EXPECT_NEAR(Distance(shy, {100, 0, 0}), 20, 1);
}

TEST_F(NavigationTest, MovingAndDisablingAnAgent) {
  const Vec3 parked(-99999, -9999, -9999);
  const auto agent = Spawn(parked);
  agent->SetDestination({});
  RunFrames(5);
  EXPECT_LT(Distance(agent, parked), 1);
  // The destination set while the agent stood off the surface still holds. From z = -100 it walks
  // 40 in one second, which leaves 60, and it drops to the ground, which has height 0 all along x
  // = 0.
  agent->Owner().SetPosition({0, 100, -100});
  RunSeconds(1);
  EXPECT_NEAR(Distance(agent, {}), 60, 3);
  EXPECT_NEAR(agent->Owner().Position().y, 0, 2);

  agent->SetEnabled(false);
  agent->SetEnabled(true);
  // Disabling drops the path, and enabling does not bring it back.
  EXPECT_FALSE(agent->HasPath());
  agent->SetDestination({});
  surface->Owner().Destroy();
  RunSeconds(1);
  EXPECT_NEAR(Distance(agent, {}), 60, 3);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndOneAtSpeedZeroIsNotPushed) {
  const auto east = Spawn({-100, 0, 0}), west = Spawn({200, 0, 0}), stunned = Spawn({-50, 0, 0}, 0);
  east->SetDestination({200, 0, 0});
  west->SetDestination({-100, 0, 0});
  stunned->SetDestination({200, 0, 0});
  float closest = kUnlimited;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // The stunned agent stands right on the line of the one going east, so this also measures the
    // detour around it.
    closest = std::min({closest, Distance(east, west->Owner().Position()), Distance(east, {-50, 0, 0})});
  }
  EXPECT_GT(closest, 10);
  EXPECT_FALSE(east->HasPath() || west->HasPath());
  EXPECT_LT(Distance(stunned, {-50, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, AgentsFromBothSidesDoNotWedgeEachOtherAtACorner) {
  for (int round = 0; round < 30; ++round) {
    const Vec3 corner(160, 0, 420), goal(Random::Range(-100.f, 140.f), 0, 300);
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < 3; ++i) {
      // The starts lie on a half circle of radius 20 beyond the wall's corner, so the agents
      // converge on it from both sides.
      agents.push_back(Spawn(corner + AroundAxis(kUp, Random::Range(-90.f, 90.f)) * kForward * 20.f,
                             Random::Range(25.f, 60.f)));
      agents.back()->SetDestination(goal);
    }
    RunSeconds(8);
    for (const auto& agent : agents) {
      EXPECT_LT(agent->Owner().Position().z, 390) << round;
      // Agents left standing would block those of the next round.
      Hide(agent);
    }
  }
}

TEST_F(NavigationTest, ACrowdFillsADozenSlotsWithoutJamOrJitter) {
  // Twelve slots, from x = -140 to 135 in steps of 25, are shared by 120 agents, ten to a slot.
  const auto slot = [](size_t index) { return Vec3(index % 12 * 25.f - 140, 0, 100); };
  std::vector<Ref<NavAgent>> agents;
  for (size_t i = 0; i < 120; ++i) {
    agents.push_back(Spawn({i % 5 * 100.f - 200, 0, 700}, Random::Range(20.f, 60.f)));
    agents.back()->SetDestination(slot(i));
  }
  int reversals = 0;
  std::vector<Vec3> velocities(agents.size());
  for (int frame = 0; frame < 70 * 60; ++frame) {
    RunFrames();
    for (size_t i = 0; i < agents.size(); ++i) {
      // The exchange hands back the velocity of the frame before while storing the new one. A
      // negative product means a turn of more than 90 degrees; the zero vectors at the start count
      // as none.
      reversals += glm::dot(std::exchange(velocities[i], agents[i]->Velocity()), agents[i]->Velocity()) < 0;
    }
  }
  EXPECT_LT(reversals, 20);
  EXPECT_EQ(std::ranges::count(velocities, Vec3(0)), 120);

  // As those in front fall, everyone gets a turn.
  for (int second = 0; second < 40; ++second) {
    // An agent that has arrived has no path, so it is disabled and makes room. It stays disabled,
    // having no path later either, while those still waiting keep theirs.
    for (const auto& agent : agents) agent->SetEnabled(agent->HasPath());
    RunSeconds(1);
  }
  for (size_t i = 0; i < agents.size(); ++i) EXPECT_LT(Distance(agents[i], slot(i)), 1) << i;
}

}  // namespace
}  // namespace engine
