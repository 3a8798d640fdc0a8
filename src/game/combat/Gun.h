#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "game/core/MonoSingleton.h"
#include "game/data/Lookups.h"

namespace game {

/// The gun whose model was shown last, as that model described it.
class Gun final : public MonoSingleton<Gun> {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;
  using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;

  void GetInfo(int id, float shootspeed, float reloadtime, Objects clonepos,
               engine::Ref<engine::Animator> animator, Particles gunfire);
  void GetLight(const engine::Ref<engine::Light>& light) { MyLight = light; }
  void GetCartridge(Particles shells) { CartRidgePool = std::move(shells); }
  void GetSmokePar(const engine::Ref<engine::ParticleSystem>& par,
                   const engine::Ref<engine::ParticleSystem>& par2);
  /// `index` is the gun id less one.
  void GetGunLevel(int index);
  void GetHideItem(Objects parts) { NeedHideGunPool = std::move(parts); }
  void GetXY(const engine::Curve& x1, const engine::Curve& y1);

  static engine::Ref<engine::Object> InstantiateObjToParent(const engine::Object& origin,
                                                            const engine::Ref<engine::Object>& parent,
                                                            engine::Vec3 vector);

  Row<GunData> gunData;
  WeaponType weaponType{};
  /// Seconds between shots, and for a reload.
  float ShotSpeed = 0;
  float ReloadTime = 0;
  /// The magazine at level 0, and what each level adds.
  int BulletNum = 0;
  int BulletAdd = 0;
  int SecondHurt = 0;
  int GunLevel = 0;
  engine::Curve x, y;

  engine::Ref<engine::Animator> Ani;
  engine::Ref<engine::Light> MyLight;
  /// The fire points, and a muzzle flash for each.
  int HowManyPoint = 0;
  Objects ClonePosPool;
  Particles GunFirePool;
  Particles CartRidgePool;
  Objects NeedHideGunPool;
  engine::Ref<engine::ParticleSystem> Smoke_Particle, Smoke_Particle2;
};

}  // namespace game
