/*
 * Puts the player into a battle, loads the numbered battlefield scenes and checks how each is laid
 * out. Ray casts from one fixed eye point tell what can be seen or shot, and the navigation
 * surface tells what can be walked to. The positions come from named groups of objects under
 * "Field", so a scene has to keep those group names for the checks to find anything.
 */
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "game/combat/FireBottle.h"
#include "game/core/GameDefines.h"
#include "game/enemies/CrowAI.h"
#include "support/GameTest.h"

namespace {

using engine::kUp;
using engine::Object;
using engine::Ref;
using engine::Scenes;
using engine::Vec3;

const Vec3 kEye{0, 70, 0};

class BattlefieldTest : public GameTest {
 protected:
  // The battle has to be running before the numbered scene replaces its scene. A failed assertion
  // leaves only this function: called from SetUp it makes the test framework skip the test body,
  // but a body that calls Enter itself runs on.
  void Enter(int number) {
    EnterLobby();
    driver->StartBattle(1);
    ASSERT_TRUE(driver->UntilScene(game::kBattleScene, 9));
    Scenes::Load(game::kBattleScene + std::to_string(number));
    driver->Step(0.1f);
  }

  // Without the count check, an empty group would let the loops over it pass with nothing tested.
  static std::vector<Ref<Object>> Places(const char* group) {
    const Ref<Object> found = Scenes::FindNamed("Field")->Find(group);
    EXPECT_GT(found->ChildCount(), 0) << group;
    return found->Children();
  }

  // The ray ends at the point, so only what stands between the eye and the point hides it.
  static bool IsInSight(Vec3 point) {
    return !engine::Physics::Cast({kEye, point - kEye}, {}, glm::distance(kEye, point));
  }
};

class EachBattlefieldTest : public BattlefieldTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { Enter(GetParam()); }
};
// The end of Range is excluded, so this covers scenes 1 to 5.
INSTANTIATE_TEST_SUITE_P(Scenes, EachBattlefieldTest, testing::Range(1, 6));

TEST_P(EachBattlefieldTest, EnemiesHatchOutOfSightAndCanWalkToEverySlot) {
  const auto ground = Scenes::FindFirst<engine::NavSurface>();
  for (const Ref<Object>& hatch : Places("Hatches")) {
    // The star that falls on "Du" is meant to be seen.
    for (const float height : {25, 44})
      EXPECT_EQ(IsInSight(hatch->Position() + kUp * height), hatch->Name() == "Du") << hatch->Name();
    EXPECT_TRUE(ground->Nearest(hatch->Position(), 6)) << hatch->Name();
    for (const char* group : {"MeleeSlots", "RangedSlots", "EmergenceSlots"}) {
      for (const Ref<Object>& slot : Places(group))
        EXPECT_TRUE(ground->Connects(hatch->Position(), slot->Position()))
            << hatch->Name() << " to " << slot->Name();
    }
  }
}

TEST_P(EachBattlefieldTest, WhereverAnEnemyStaysItCanBeShot) {
  constexpr float kCrawlerHeight = 6, kWidestStray = 100;
  for (const char* group : {"MeleeSlots", "RangedSlots", "EmergenceSlots"}) {
    for (const Ref<Object>& slot : Places(group)) {
      for (const float height : {kCrawlerHeight, 25.f, 44.f})
        EXPECT_TRUE(IsInSight(slot->Position() + kUp * height)) << slot->Name() << " at " << height;
    }
  }
  // The bits of corner choose the axes: 5 is binary 101 and gives (1, 0, 1), a stray of (100, 0,
  // 100). Strays thus go only in the positive directions.
  for (const Ref<Object>& waypoint : Places("FlightPath")) {
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 stray = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * kWidestStray;
      EXPECT_TRUE(IsInSight(waypoint->Position() + stray)) << waypoint->Name() << ", corner " << corner;
    }
  }
}

TEST_P(EachBattlefieldTest, ShotsFindTheBottlesTheGroundAndTheSky) {
  // A cast that hits nothing yields a word of its own, so a failure message shows a miss as
  // clearly as a wrong tag.
  const auto tagAlong = [](Vec3 direction) {
    const auto hit = engine::Physics::Cast({kEye, direction});
    return hit ? hit->collider->Owner().Tag() : "nothing";
  };
  const auto bottles = Scenes::FindAll<game::FireBottle>();
  EXPECT_GE(bottles.size(), 2);
  for (const auto& bottle : bottles)
    EXPECT_EQ(tagAlong(bottle->Owner().Position() + kUp * 15.f - kEye), "FireBottle");
  EXPECT_EQ(tagAlong(engine::FromEuler({15, 330, 0}) * engine::kForward), "Earth");
  EXPECT_EQ(tagAlong(engine::FromEuler({-40, 325, 0}) * engine::kForward), "Sky");
}

TEST_P(EachBattlefieldTest, TheFortBurnsInItsMiddleAndFallsTowardsThePlayer) {
  const Ref<Object> fort = Scenes::FindNamed("Fort");
  ASSERT_EQ(fort->ChildCount(), 7);
  EXPECT_LT(glm::distance(fort->ToWorld({-978, 177, 395}), fort->Find("Piece4")->Position()), 15);
  for (const Ref<Object>& piece : fort->Children()) {
    // Once tilted by 35 degrees, a point 20 above the piece's base must be over 5 nearer to the
    // world's origin than the base is.
    piece->SetLocalEuler(piece->LocalEuler() - Vec3(35, 0, 0));
    EXPECT_LT(glm::length(piece->ToWorld(kUp * 20.f)), glm::length(piece->Position()) - 5) << piece->Name();
  }
}

TEST_F(BattlefieldTest, TheCrowsKeepCirclingOverTheGraveyard) {
  Enter(5);
  driver->Step(60);
  const auto crows = Scenes::FindAll<game::CrowAI>();
  ASSERT_FALSE(crows.empty());
  // The crows are measured in turn, so each is checked half a second later than the one before.
  for (const auto& crow : crows) {
    const Vec3 before = crow->Owner().Position();
    driver->Step(0.5f);
    EXPECT_GT(glm::distance(before, crow->Owner().Position()), 20);
    EXPECT_LT(glm::length(crow->Owner().LocalPosition()), 450);
    EXPECT_GT(before.y, 60);
  }
}

}  // namespace
