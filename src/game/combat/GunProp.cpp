/*
 * Describes the guns in one table and reports a shown model's parts to `Gun`. When a model is
 * enabled, its `id` picks a design, whose layout says where in the model to look for barrels,
 * flashes, light and shells. What is found goes to `Gun` together with the table's timings, the
 * curves and the saved level. The controller's `GetGunInfo` copies from there, so it has to run
 * afterwards.
 */
#include "game/combat/GunProp.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "game/combat/Gun.h"

namespace game {
namespace {

using engine::Object;
using engine::ParticleSystem;
using engine::Ref;
using Layout = GunProp::Layout;
using Design = GunProp::Design;

const std::string path = "BSP_rig/BSP_rig_Gun/";
const Layout kDefault{{"BSP_rig/BSP_rig_Gun"}, "", path + "Light", path + "ThrowShellParticle"};
const Layout kOneBone{{"Bone001"}, "Point001", "Light", "ThrowShellParticle"};
// This layout and the next two name no shells. Their designs have `shells` off, so the empty path
// is not looked up.
const Layout kBeltFed{{"Bone004"}, "Point001", "Light"};
const Layout kPair{{"Bone001", "Bone001(mirrored)"}, "Point001", "Light"};
const Layout kRotary{{"Bone005/Bone006"}, "Point001", "Light"};

// A row's place is its gun's id less one: id 7 reads index 6, the AK47. A row put in the middle
// would shift the guns after it. Rows refer to their layouts without copying, so a layout has to
// outlive the table.
const std::array<Design, kGunCount> kDesigns{{
    {0.3f, 1.1f, kDefault, true, {}},                            // Pistol
    {0.08f, 1.5f, kDefault, true, {}},                           // Rifle
    {0.6f, 0.8f, kDefault, true, {}},                            // Shotgun
    {0.06f, 2, kDefault, true, {}},                              // Submachine
    {2, 3.5f, kDefault, false, {}},                              // Sniper
    {0.1f, 6, kDefault, false, {}},                              // MachineGun
    {0.16f, 2, kOneBone, false, {"AK47"}},                       // AK47
    {0.04f, 1.5f, kPair, false, {"UMP9_00", "UMP9_01"}},         // M10
    {0.12f, 1.5f, kOneBone, true, {"scar"}},                     // SCAR
    {1, 2.5f, kOneBone, false, {"98K", "Bone001/Scope"}},        // Kar98K
    {0.12f, 2, kOneBone, false, {"FN F2000"}},                   // FN2000
    {0.2f, 2, kOneBone, false, {"M9"}},                          // M9
    {0.1f, 2, kBeltFed, false, {"MG -34"}},                      // MG34
    {0.1f, 1.5f, kOneBone, false, {"AUG", "Bone001/Scope"}},     // AUG
    {0.12f, 1.5f, kOneBone, false, {"AR-15", "Bone001/Scope"}},  // AR15
    {0.13f, 2, kOneBone, false, {"Scar_L"}},                     // XM8
    {0.1f, 2, kOneBone, false, {"Scar_S", "Bone001/Scope"}},     // G36
    {0.1f, 2, kOneBone, false, {"Scar_R"}},                      // G362
    {0.08f, 3.5f, kRotary, false, {"加特林"}},                   // M134
    {0.6f, 0.5f, kOneBone, false, {"M870P"}},                    // M3S90
    {0.6f, 0.5f, kOneBone, false, {"M870"}},                     // M870
    {1, 4, kDefault, false, {}},                                 // RPG7
    {0.2f, 3.5f, kOneBone, false, {"Flamethrower"}},             // Flame
    {0.6f, 0.5f, kOneBone, false, {"M870P"}},                    // M3S90PRO
    {0.08f, 1.5f, kDefault, true, {}},                           // M4A1PRO
    {0.1f, 2, kOneBone, false, {"AK47"}},                        // AK47PRO
    {2, 3.5f, kDefault, false, {}},                              // AWMPRO
}};

// Looks at direct children with exactly this name; an empty parent gives an empty list.
std::vector<Ref<Object>> ChildrenNamed(const Ref<Object>& parent, std::string_view name) {
  std::vector<Ref<Object>> children = parent ? parent->Children() : std::vector<Ref<Object>>();
  std::erase_if(children, [&](const Ref<Object>& child) { return child->Name() != name; });
  return children;
}

void PushBarrels(const Object& model, int id, const Design& design) {
  std::vector<Ref<Object>> points;
  std::vector<Ref<ParticleSystem>> flashes, smokes;
  for (const std::string& name : design.layout.barrels) {
    const Ref<Object> barrel = model.Find(name);
    if (!barrel) continue;
    for (const Ref<Object>& point : ChildrenNamed(barrel, "FIRESPOT")) points.push_back(point);
    // If the flash holder is not found, the barrel simply adds no flashes; its fire points still
    // count.
    const Ref<Object> holder = design.layout.flashes.empty() ? barrel : barrel->Find(design.layout.flashes);
    for (const Ref<Object>& flash : ChildrenNamed(holder, "MuzzleFlashEffect"))
      flashes.push_back(flash->Get<ParticleSystem>());
    smokes.push_back(barrel->Get<ParticleSystem>("枪口冒烟"));
  }
  // Keeps one entry for each fire point. Two points with one flash give a second, empty entry,
  // which `TintGun` passes over; surplus flashes are dropped.
  flashes.resize(points.size());
  // `GetSmokePar` takes two, so a model with one barrel gets an empty second one.
  smokes.resize(2);
  Gun::Instance().GetInfo(id, design.ShotSpeed, design.ReloadTime, points, model.Get<engine::Animator>(),
                          flashes);
  Gun::Instance().GetSmokePar(smokes[0], smokes[1]);
}

template <class T>
Ref<T> Part(const Object& model, const std::string& where) {
  // A missing part is logged but still returned empty, so callers have to test the result before
  // passing it on.
  Ref<T> part = model.Get<T>(where);
  if (!part) engine::Log::Error("未查找到节点");
  return part;
}

}  // namespace

const Design& GunProp::DesignOf(int id) { return kDesigns.at(id - 1); }

void GunProp::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, id, x, y); }

void GunProp::Enabled() {
  const Design& design = DesignOf(id);
  PushBarrels(Owner(), id, design);

  Gun& gun = Gun::Instance();
  // A model that lacks one of these goes on with the last model's.
  if (const auto light = Part<engine::Light>(Owner(), design.layout.light)) gun.GetLight(light);
  // Asked first so that a design without shells does not log a missing part.
  if (design.shells) {
    if (const auto shells = Part<ParticleSystem>(Owner(), design.layout.shells)) gun.GetCartridge({shells});
  }
  gun.GetXY(x, y);
  gun.GetGunLevel(id - 1);
  if (design.NeedHide.empty()) return;

  std::vector<Ref<Object>> NeedHide;
  // A name that is not found leaves an empty entry, which `ShowHeldGun` skips.
  for (const std::string& name : design.NeedHide) NeedHide.push_back(Owner().Find(name));
  gun.GetHideItem(NeedHide);
}

}  // namespace game
