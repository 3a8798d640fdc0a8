/*
 * Stores what a shown model reports about its gun, for the controller to copy. The setters replace
 * separate groups of fields, so a group that a model does not report keeps its earlier values.
 */
#include "game/combat/Gun.h"

#include "game/data/SaveData.h"

namespace game {

using engine::Object;
using engine::ParticleSystem;
using engine::Ref;

void Gun::GetInfo(int id, float shootspeed, float reloadtime, Objects clonepos,
                  Ref<engine::Animator> animator, Particles gunfire) {
  gunData = GunDataManager::GetGunInfo(id);
  weaponType = gunData->WeaponType;
  BulletNum = gunData->Clipsize;
  BulletAdd = gunData->BulletAdd;
  SecondHurt = gunData->SecondHurt;
  ShotSpeed = shootspeed;
  ReloadTime = reloadtime;
  Ani = std::move(animator);
  // Counted before the move below, which takes the points out of `clonepos`.
  HowManyPoint = static_cast<int>(clonepos.size());
  ClonePosPool = std::move(clonepos);
  GunFirePool = std::move(gunfire);
}

void Gun::GetSmokePar(const Ref<ParticleSystem>& par, const Ref<ParticleSystem>& par2) {
  Smoke_Particle = par;
  Smoke_Particle2 = par2;
}

// Gun 3 has index 2, and so reads the third saved level.
void Gun::GetGunLevel(int index) { GunLevel = Save().WeaponLevelList.at(index); }

void Gun::GetXY(const engine::Curve& x1, const engine::Curve& y1) {
  x = x1;
  y = y1;
}

Ref<Object> Gun::InstantiateObjToParent(const Object& origin, const Ref<Object>& parent,
                                        engine::Vec3 vector) {
  Ref<Object> copy = origin.Clone(parent);
  // Set after cloning under `parent`, so the position counts from that parent and not from the
  // origin's own.
  copy->SetLocalPosition(vector);
  return copy;
}

}  // namespace game
