/*
 * Compares the enemy table with the templates, so that a row cannot ask for a part which its
 * template lacks. The test instantiates the template named after each row's kind, lets it collect
 * its components, and passes both to ExpectEquipment. That function demands only what the row's
 * values call for, and afterwards the colliders below the body are checked to report hits to this
 * same enemy.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/data/MyGame.h"
#include "game/enemies/ColliderTriggle.h"
#include "game/enemies/FlightZombies.h"
#include "game/enemies/SnakeZombies.h"
#include "game/enemies/WeaponZombies.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using EnemyTemplatesTest = GameTest;

void ExpectEquipment(const ZombiesData& row, const engine::Ref<ZombiesBasic>& enemy) {
  EXPECT_TRUE(enemy->m_NavMeshAgent && enemy->m_Animator && enemy->body && enemy->sliderHp);
  EXPECT_TRUE(enemy->DoubleAwaredEffects && enemy->ParticleSystem_BaoTou);
  // Two specials share one field: Resurgence and PenHuo both use ParticleSystem_Resurgence. A
  // special that is not listed here needs no effect of its own and is skipped by the test for
  // contains.
  const std::map<SpecialEnemy, engine::Ref<engine::ParticleSystem>> effects = {
      {SpecialEnemy::Destruction, enemy->ParticleSystem_destruction},
      {SpecialEnemy::Invincible, enemy->ParticleSystem_InvincibleEffects},
      {SpecialEnemy::Cure, enemy->ParticleSystem_Cure},
      {SpecialEnemy::Resurgence, enemy->ParticleSystem_Resurgence},
      {SpecialEnemy::PenHuo, enemy->ParticleSystem_Resurgence},
      {SpecialEnemy::Fission, enemy->m_ParticleSystemEffects},
      {SpecialEnemy::Snake, enemy->ParticleSystem_Born}};
  if (effects.contains(row.Special)) EXPECT_TRUE(effects.at(row.Special));
  if (row.AttackType == AttackType::Long) {
    EXPECT_TRUE(enemy->StartPos && enemy->m_ParticleSystem && enemy->m_ParticleSystemEffects &&
                enemy->m_ShotParticleSystemEffects);
  }
  if (row.Flight_Walk == GameEnum::Flight_Walk::Flight)
    EXPECT_TRUE(enemy.As<FlightZombies>()->SkinnedMeshRenderer);
  // Holds both ways: the snake must have this type, and no other kind may.
  EXPECT_EQ(bool(enemy.As<SnakeZombies>()), row.DBEnemy == DBEnemy::yanjingshe);
  if (row.SpecialProbability < 10) EXPECT_TRUE(enemy->head && enemy->armL && enemy->armR);
  if (row.WeaponID != 0) {
    const auto carrier = enemy.As<WeaponZombies>();
    // A WeaponID of 12 gives the path 12/Weapon. One hand with a box collider there is enough.
    const std::string path = std::to_string(row.WeaponID) + "/Weapon";
    EXPECT_TRUE(carrier->weaponL->Get<engine::BoxCollider>(path) ||
                carrier->weaponR->Get<engine::BoxCollider>(path));
  }
}

TEST_F(EnemyTemplatesTest, EachHasWhatItsRowMakesTheCodeLookFor) {
  Boot();
  for (const ZombiesData& row : MyGame::Instance().m_zombieDatas) {
    SCOPED_TRACE(engine::NameOf(row.DBEnemy));
    const auto root = engine::Template::Instantiate("Prefabs/Enemy/" + engine::NameOf(row.DBEnemy));
    const auto enemy = root->Get<ZombiesBasic>();
    ASSERT_TRUE(enemy);
    // Has to come before the checks, which read the fields that the enemy holds afterwards.
    enemy->ActiveGetComment();
    ExpectEquipment(row, enemy);
    for (const auto& collider : enemy->body->GetAllBelow<engine::Collider>()) {
      EXPECT_EQ(collider->Owner().Get<ColliderTriggle>()->GetReHit(), enemy) << collider->Owner().Name();
    }
    root->Destroy();
  }
}

}  // namespace
