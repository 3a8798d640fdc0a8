#include "engine/physics/Physics.h"
#include "game/enemies/ColliderTriggle.h"
#include "support/WaveTest.h"

namespace game {
namespace {

using engine::Vec3;

/// Every kind on one battlefield.
class EnemyKindsTest : public WaveTest, public testing::WithParamInterface<int> {
 protected:
  /// The first one that uses every hatch point.
  static int StageOn(int battlefield) {
    int stage = 10;
    while (ZombiesDataMananger::GetWaveTYpe(stage) != battlefield) ++stage;
    return stage;
  }

  /// Whether a shot from the post can reach it, other enemies aside.
  static bool IsInSight(const Enemy& enemy) {
    const Vec3 eye(0, 70, 0);
    const auto isClear = [&](const auto& zone) {
      const auto collider = zone->Owner().template Get<engine::Collider>();
      const Vec3 line = zone->Owner().ToWorld(collider->center) - eye;
      const auto scenery = engine::LayerMask::Only(engine::LayerNamed("Scenery"));
      return collider->IsRunning() && !engine::Physics::Cast({eye, line}, scenery, glm::length(line));
    };
    return std::ranges::any_of(enemy->Owner().GetAllBelow<ColliderTriggle>(), isClear);
  }

  /// Each enemy's blows are told by their size.
  bool HasStruck(const Enemy& enemy) const {
    const float damage = enemy->heroesData.Damage;
    return std::ranges::any_of(tally->blows,
                               [&](float blow) { return blow == damage || blow == 3 * damage; });
  }
};

TEST_P(EnemyKindsTest, EachComesStrikesDiesOnceAndIsPooled) {
  Boot();
  // Several waves at once, since the births of one are a second apart.
  std::vector<Wave> waves(6);
  size_t count = 0;
  for (const DBEnemy kind : engine::AllOf<DBEnemy>()) waves[count++ % waves.size()].push_back(kind);
  Prepare(waves, StageOn(GetParam()));
  ASSERT_EQ(built.size(), 58u);
  for (size_t i = 0; i < built.size(); ++i)
    built[i]->heroesData.Damage = 20.03f + 0.1f * static_cast<float>(i);
  for (size_t i = 0; i < waves.size(); ++i) Director().OutReleaseEnemy();

  std::vector<Enemy> pending = built;
  for (int round = 0; round < 300 && tally->kills < tally->total; ++round) {
    driver->Step(0.5f);
    for (const Enemy& enemy : ReadWave::Enemies(Director().Visible())) {
      SCOPED_TRACE(enemy->Owner().Name());
      const bool isPending = std::ranges::count(pending, enemy) > 0;
      const bool hasSummoned = enemy->heroesData.LongAttackAni == AnimatorType::Zhaohuan &&
                               enemy->m_ParticleSystem->Parent() != enemy->Owner();
      if (isPending ? !HasStruck(enemy) && !hasSummoned : enemy->m_Stop) continue;
      std::erase(pending, enemy);
      if (enemy->IsDoomed()) continue;
      EXPECT_TRUE(IsInSight(enemy) || !isPending);
      if (enemy->heroesData.Flight_Walk == GameEnum::Flight_Walk::Walk)
        EXPECT_NEAR(enemy->Owner().Position().y, 0, 6);
      Shoot(enemy, kLethal);
    }
    // Blasts would kill others before they have had their turn.
    for (const Enemy& enemy : pending) {
      if (!enemy->IsDoomed()) enemy->m_Hp = kLethal / 2;
    }
  }

  // A bomber counts as killed when it lights its fuse, so the last one may not have struck yet.
  EXPECT_TRUE(UntilFieldIsClear());
  std::erase_if(pending, [&](const Enemy& enemy) { return enemy->ZiBaoAttack && HasStruck(enemy); });
  for (const Enemy& enemy : pending) {
    const Vec3 at = enemy->Owner().Position();
    ADD_FAILURE() << enemy->Owner().Name() << " from " << enemy->BornAtpoint->Name()
                  << " is still in the state " << engine::NameOf(enemy->m_ZombieState) << " at " << at.x
                  << ", " << at.y << ", " << at.z;
  }
  EXPECT_GT(tally->total, 58);
  EXPECT_EQ(tally->kills, tally->total);
  EXPECT_GT(tally->endings, 0);
  EXPECT_THAT(Director().Owner().Parent()->GetAllBelow<engine::ParticleSystem>(), testing::IsEmpty());
}

TEST_P(EnemyKindsTest, TheBarricadeHidesNoCrawler) {
  Boot();
  Prepare({Wave(12, DBEnemy::cuipi1)}, StageOn(GetParam()));
  Director().OutReleaseEnemy();
  ASSERT_TRUE(Until([&] { return !built.back()->m_Stop; }));
  driver->Step(0.1f);
  for (const Enemy& enemy : built) {
    enemy->heroesData.SpecialProbability = -1;
    enemy->heroesData.CrawlSpeed = 60;
    // One that has reached the fort would die instead of crawling.
    if (!enemy->IsLock && enemy->m_ZombieState != ZombieState::Attack) Shoot(enemy, kLethal);
  }
  for (const Enemy& enemy : built) {
    ASSERT_TRUE(UntilAttacking(enemy));
    driver->Step(1);
    EXPECT_TRUE(IsInSight(enemy)) << enemy->point->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Battlefields, EnemyKindsTest, testing::Range(1, 6));

}  // namespace
}  // namespace game
