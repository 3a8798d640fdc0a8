/*
 * Tries out helper components on objects put together by hand in the lobby, with no battle
 * running. A component is added, given what it needs, and then judged by what it does to the
 * object: where it moves, which animation plays, or which tags and components its bones receive.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/core/ResourceMananger.h"
#include "game/enemies/ColliderHelp.h"
#include "game/enemies/ColliderTriggle.h"
#include "game/enemies/CrowAI.h"
#include "game/enemies/animation/AniHelp.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Object;
using EnemyHelpersTest = GameTest;

TEST_F(EnemyHelpersTest, CrowsThatShareASpotStillFlyTowardsTheirTarget) {
  EnterLobby();
  const auto target = Object::Create("Target");
  // The target hangs far above the crows, which both start at one spot. Colliders that only pushed
  // each other aside would not lift them past the height of 10 checked below.
  target->SetPosition({0, 1000, 0});
  std::vector<engine::Ref<Object>> crows;
  for (int i = 0; i < 2; ++i) {
    const auto crow = crows.emplace_back(Object::Create("Crow"));
    crow->Add<engine::SphereCollider>();
    crow->Add<engine::ClipPlayer>();
    crow->Add<CrowAI>()->targetTranform = target;
  }
  driver->Step(8);
  for (const auto& crow : crows) EXPECT_GT(crow->Position().y, 10);
}

TEST_F(EnemyHelpersTest, ThePreviewStartsIdleAndBonesBecomeHitZones) {
  EnterLobby();
  const auto button = Object::Create("Button", UIManager::Instance().CanvasTransform());
  button->SetTag("Ani");
  button->Add<engine::Button>();
  const auto enemy = ResourceMananger::GetEnemyObj(DBEnemy::luren1)->Clone();
  enemy->Add<AniHelp>();
  driver->Step(0.1f);
  EXPECT_TRUE(enemy->Get<ZombiesBasic>()->IsPlaying(AnimatorType::Idle_1));

  // The zone is chosen by the bone's name; this one has to become the right arm.
  const auto bone = Object::Create("Bip001 R Forearm Twist", enemy);
  bone->Add<engine::CapsuleCollider>();
  const auto help = enemy->Add<ColliderHelp>();
  help->Parent = enemy;
  help->ColliderAdd();
  EXPECT_EQ(bone->Tag(), "armR");
  EXPECT_EQ(bone->Get<ColliderTriggle>()->GetReHit(), enemy->Get<ZombiesBasic>());
  // The root is no hit zone itself, although it is the parent from which the search starts.
  EXPECT_FALSE(enemy->Get<ColliderTriggle>());
}

}  // namespace
}  // namespace game
