/*
 * Gives an enemy's weapon its own health and its models. The constructor picks a model in each
 * hand by weapon id, shots then drain the health, and the break hides both models and lets a
 * living owner go back to its plain clips.
 */
#include "game/enemies/Weapon.h"

#include "game/core/Tag.h"

namespace game {

using engine::Object;
using engine::Ref;

Weapon::Weapon(const Ref<Object>& leftHolder, const Ref<Object>& rightHolder, ZombiesBasic& zombies)
    : zombies(zombies), hP(GetWeaponHp(zombies.heroesData.WeaponID, zombies.heroesData.Hp)) {
  weaponL = Pick(leftHolder);
  weaponR = Pick(rightHolder);
  // Shots land on the collider of the struck model's first child. The left model serves when the
  // right one is missing or has no children.
  const Ref<Object> struck = weaponR && weaponR->ChildCount() > 0 ? weaponR : weaponL;
  if (!struck || struck->ChildCount() == 0) return;
  if (const auto box = struck->Child(0)->Get<engine::BoxCollider>()) box->SetEnabled(true);
}

Ref<Object> Weapon::Pick(const Ref<Object>& holder) {
  if (!holder) return {};
  const std::string name = std::to_string(zombies.heroesData.WeaponID);
  for (const Ref<Object>& child : holder->Children()) {
    if (child->Name() != "WeaponExplode") {
      child->SetActive(child->Name() == name);
    } else if (!weaponExplode) {
      weaponExplode = child->Get<engine::ParticleSystem>();
    }
  }
  return holder->Find(name);
}

float Weapon::GetWeaponHp(int id, float Hp) {
  // An id that is not listed gives 0, so such a weapon counts as broken from the start. Id 500002
  // with an Hp of 100 gives 300.
  constexpr std::pair<int, float> kFactors[] = {{500001, 2}, {500002, 3}, {500003, 5}, {500004, 5}};
  for (const auto& [weaponId, factor] : kFactors) {
    if (weaponId == id) return factor * Hp;
  }
  return 0;
}

void Weapon::SufferDamage(float Damage) {
  if (!IsWhole()) return;
  hP = std::max(hP - Damage, 0.f);
  if (IsWhole()) return;
  PlayEffect(weaponExplode);
  ArmBroken(Tag::ArmL);
  ArmBroken(Tag::ArmR);
  if (zombies.IsDoomed()) return;
  zombies.currentState = ZombieState::One;
  // A stunned owner stays down; it takes up its plain clips when it comes to.
  if (zombies.AuxiliaryState == ZombieState::One) zombies.AniCut();
}

void Weapon::ArmBroken(const std::string& tag) {
  if (tag == Tag::ArmL && weaponL) weaponL->SetActive(false);
  if (tag == Tag::ArmR && weaponR) weaponR->SetActive(false);
}

}  // namespace game
