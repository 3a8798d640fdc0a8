/*
 * Checks the gun templates one by one and then the guns in the player's hands: the parts that must
 * exist, one sound for each round fired, and where muzzle and sight appear to the eye. HoldTrigger
 * fires and waits for the idle status before it returns, so one burst does not run into the next.
 * Ear counts the shot events of the clips, and its total is compared with the rounds used up.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Theme.h"
#include "forge/guns/Arsenal.h"
#include "forge/guns/Layout.h"
#include "game/combat/Gun.h"
#include "game/combat/GunProp.h"
#include "game/core/Constant.h"
#include "support/CombatTest.h"

namespace {

using engine::Object;
using engine::Ref;
using game::WeaponType;

/// Counts the shots that a gun's clips play.
class Ear final : public engine::Component, public engine::ClipListener {
 public:
  int shots = 0;

 private:
  void ClipEventReached(const engine::ClipEvent& event) override {
    // The comparison adds 1 or 0. The owner's name has to be the last part of the sound's path, so
    // an Ear on an object with another name counts nothing.
    shots += event.text == "Audio/Guns/Shot" + Owner().Name();
  }
};

using GunTemplatesTest = GameTest;

TEST_F(GunTemplatesTest, HaveEveryPartThatTheGameLooksFor) {
  Boot();
  for (int id = 1; id <= game::kGunCount; ++id) {
    SCOPED_TRACE(id);
    const auto type = static_cast<WeaponType>(id);
    const Ref<Object> model = engine::Template::Instantiate("Prefabs/Guns/" + std::to_string(id));
    EXPECT_TRUE(engine::Resources::Load<engine::Texture>("Prefabs/WeaponIcon/" + std::to_string(id)));
    model->SetActive(true);

    const game::Gun& gun = game::Gun::Instance();
    EXPECT_EQ(gun.weaponType, type);
    EXPECT_EQ(gun.HowManyPoint, type == WeaponType::M134 ? 6 : type == WeaponType::M10 ? 2 : 1);
    EXPECT_THAT(gun.GunFirePool, testing::Each(testing::IsTrue()));
    EXPECT_TRUE(gun.MyLight && !gun.MyLight->IsEnabled());
    EXPECT_TRUE(gun.Smoke_Particle);
    EXPECT_EQ(bool(gun.Smoke_Particle2), type == WeaponType::M10);
    EXPECT_TRUE(
        model->Find(game::HasDefaultRig(type) ? game::Constant::RightHand : game::Constant::NewRightHand));

    const game::GunProp::Design& design = game::GunProp::DesignOf(id);
    if (design.shells) EXPECT_TRUE(gun.CartRidgePool.at(0));
    for (const std::string& part : design.NeedHide)
      EXPECT_TRUE(model->Get<engine::MeshRenderer>(part)) << part;
    for (const auto& [name, state] : gun.Ani->states) {
      for (const engine::ClipEvent& event : state.events)
        EXPECT_TRUE(engine::Resources::Locate(event.text, ".wav")) << event.text;
    }
    model->Walk([](Object& part) { EXPECT_EQ(part.Layer(), engine::LayerNamed("Hands")) << part.Path(); });
    if (type == WeaponType::Flame) {
      EXPECT_TRUE(model->Get<engine::ParticleSystem>("Bone001/Flame着火"));
      EXPECT_TRUE(model->Get<engine::BoxCollider>("Bone001/Cube"));
    }
    // The throwables are looked for on the pistol's model alone.
    if (type != WeaponType::Pistol) continue;
    for (const char* item : {"Grenade", "冷气弹", "闪光弹", "燃烧弹"})
      EXPECT_TRUE(model->Find(game::Constant::RightHand)->Get<engine::Body>(item)) << item;
  }
}

class GunsInHandTest : public CombatTest {
 protected:
  /// Returns the rounds that were fired.
  int HoldTrigger(WeaponType type, int frames) {
    const int before = player->nowbullet;
    EXPECT_TRUE(Press());
    for (int frame = 0; frame < frames && player->nowbullet > 0; ++frame) {
      driver->Frame();
      // An automatic gun is asked to fire on each frame; for the others the press has to do.
      if (game::IsAutomatic(type)) player->FireFire();
    }
    // Counted before the release, since a reload during the wait for idle could raise nowbullet
    // again.
    const int fired = before - player->nowbullet;
    LetGo();
    driver->Step(0.1f);
    EXPECT_TRUE(UntilStatus(Status::idle, 8));
    return fired;
  }

  engine::Vec3 SeenFromEye(const Object& part, engine::Vec3 centimetres) const {
    // Design points are in centimetres of the part. They go through the world into the camera's
    // space, where z is the way ahead, so x / z and y / z tell how far from the centre a point is
    // seen.
    return player->FpsCamera->Owner().ToLocal(part.ToWorld(centimetres * forge::guns::kCentimetre));
  }
};

TEST_F(GunsInHandTest, EachShotIsHeardOnceDownToTheLastRound) {
  using enum WeaponType;
  EnterBattle();
  for (const WeaponType type : {Pistol, Rifle, Shotgun, Machinegun, M10, Kar98K, M9, M134, M870, RPG7}) {
    SCOPED_TRACE(static_cast<int>(type));
    Take(type);
    const Ref<Ear> ear = player->ani->Owner().Add<Ear>();
    int fired = 0;
    for (const int frames : {0, 1, 10, 12, 13, 25}) {
      fired += HoldTrigger(type, frames);
      // Both numbers run on over all the bursts of one gun, so a missed or doubled sound is not
      // lost between them.
      EXPECT_EQ(ear->shots, fired) << frames;
    }
    // With so few rounds left the burst can reach the last one, and the loop in HoldTrigger ends
    // at 0.
    player->nowbullet = game::IsAutomatic(type) ? std::min(player->totalBullet, 3) : 1;
    fired += HoldTrigger(type, 60);
    EXPECT_EQ(ear->shots, fired);
  }
}

TEST_F(GunsInHandTest, MuzzlesLeaveTheCentreClearAndSightsMeetItWhenZoomed) {
  EnterBattle();
  for (int id = 1; id <= game::kGunCount; ++id) {
    SCOPED_TRACE(id);
    player->SelectHeroGun(id);
    ASSERT_TRUE(UntilStatus(Status::idle));
    const forge::guns::Gun design = forge::guns::DesignOf(id);
    const Ref<Object> gun = player->ani->Owner().Find(forge::guns::Layout::Of(id).GunPath());
    const engine::Vec3 muzzle = SeenFromEye(*gun, design.muzzle);
    // A muzzle 1 to the right at 20 ahead gives 0.05, just far enough.
    EXPECT_GT(muzzle.x / muzzle.z, 0.04f);
    EXPECT_LT(muzzle.y / muzzle.z, -0.04f);

    player->Zoom();
    ASSERT_TRUE(UntilStatus(Status::zoom));
    // Two points on the line of sight, 40 centimetres apart, have to meet the centre; one alone
    // would also pass with a tilted gun.
    for (const float ahead : {0, 40}) {
      const engine::Vec3 sight = SeenFromEye(*gun->Find("Eyepiece"), design.sight + engine::kForward * ahead);
      EXPECT_LT(glm::length(engine::Vec2(sight)) / sight.z, 0.002f);
      // A point behind the eye would give a negative ratio and slip through the check above.
      EXPECT_GT(sight.z, 0);
    }
  }
}

}  // namespace
