#pragma once

#include "engine/physics/Collider.h"
#include "game/enemies/ColliderTriggle.h"
#include "support/WaveTest.h"

/// An enemy that stands still and notes what is done to it.
class Dummy final : public game::ZombiesBasic {
 public:
  struct Wound {
    std::string zone;
    float damage;
  };

  void Hit(const std::string& zone, float damage, engine::Vec3, bool, float) override {
    wounds.push_back({zone, damage});
    if (invincible || m_Hp <= 0) return;
    m_Hp -= damage;
    if (m_Hp <= 0) game::EventCenter::Broadcast(game::EventTypeEnum::ShotAwared, 1, false, 7);
  }
  void StopAniOrWaitMinusSpeed(game::GameEnum::AniSpeedType kind, float seconds) override {
    hindrances.emplace_back(kind, seconds);
  }

  std::vector<Wound> wounds;
  std::vector<std::pair<game::GameEnum::AniSpeedType, float>> hindrances;
  bool invincible = false;

 private:
  void Hit(float, bool) override {}
  void FlameHit(float, bool, float, const std::string&, engine::Vec3) override {}
  void SetDie() override {}
  void OnUpdate() override {}
  void Info(int) override {}
  void NewAniBrand() override {}
};

/// A battle in which the test is the player's thumbs. No wave comes unless it is sent for.
class CombatTest : public WaveTest {
 protected:
  using Status = game::CharacterControllerr::Status;

  CombatTest() { Boot(); }

  /// To the end of the intro.
  void EnterBattle(bool hero = false) {
    Prepare(waves, 1, hero);
    tally->mendsTheFort = false;
    player = game::CharacterControllerr::Instance();
    ASSERT_TRUE(driver->Until([this] { return player->MoveComplete; }, 3.2f));
  }

  bool UntilStatus(Status status, float seconds = 3) {
    return driver->Until([&] { return player->status == status; }, seconds);
  }

  /// Also waits out the longest interval between shots.
  void Take(game::WeaponType gun) {
    player->SelectHeroGun(static_cast<int>(gun));
    driver->Step(2.3f);
    ASSERT_EQ(player->status, Status::idle);
  }

  /// On the ground, this far before the player and to the right.
  engine::Vec3 Ahead(float distance, float right = 0) const {
    const engine::Vec3 place = player->Owner().Parent()->ToWorld({right, 0, distance});
    return {place.x, 0, place.z};
  }

  /// Its whole body is one zone.
  engine::Ref<Dummy> Stand(engine::Vec3 place, const std::string& zone = game::Tag::middle, float hp = 1e6f) {
    const auto body = engine::Object::Create("Dummy");
    body->SetActive(false);
    body->SetPosition(place);
    const auto dummy = body->Add<Dummy>();
    dummy->m_Hp = dummy->heroesData.Hp = hp;
    dummy->heroesData.Special = game::SpecialEnemy::Dash;
    dummy->sliderHp = body;
    AddPart(body, zone, 0, {36, 60, 36});
    AddPart(body, game::Tag::LeftFoot, game::kFeetLayer, {2, 2, 2});
    body->SetActive(true);
    return dummy;
  }

  void AimAt(engine::Vec3 point) { player->Owner().LookAt(point); }
  void AimAt(const engine::Ref<Dummy>& dummy) { AimAt(dummy->Owner().Position() + engine::kUp * 30.f); }

  /// False when the hands never became ready.
  bool Press() {
    player->ani->SetBool("Wait", true);
    const auto ready = [this] { return player->GetAniName(0, false) || player->GetAniName(1, false); };
    if (!ready() && !driver->Until(ready, 3)) return false;
    player->SingleFire();
    return true;
  }
  void LetGo() {
    player->ani->SetBool("Wait", false);
    player->UpHand();
  }
  /// One shot, and the time for its damage to land.
  void FireOnce() {
    ASSERT_TRUE(Press());
    driver->Step(0.1f);
    LetGo();
  }

  std::vector<Wave> waves{{game::DBEnemy::luren1, game::DBEnemy::luren1}};
  engine::Ref<game::CharacterControllerr> player;

 private:
  static void AddPart(const engine::Ref<engine::Object>& body, const std::string& tag, int layer,
                      engine::Vec3 size) {
    const auto part = engine::Object::Create(tag, body);
    part->SetTag(tag);
    part->SetLayer(layer);
    const auto box = part->Add<engine::BoxCollider>();
    box->size = size;
    box->center.y = size.y / 2;
    part->Add<game::ColliderTriggle>();
  }
};
