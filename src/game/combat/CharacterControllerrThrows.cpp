#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/combat/Gun.h"
#include "game/combat/Throwable.h"
#include "game/core/Constant.h"
#include "game/core/ObjectPool.h"

namespace game {
namespace {

/// How a rig throws.
struct Delivery {
  const char* hand;
  std::array<const char*, 2> states;
  /// Until the item leaves the hand, and from then to the end.
  float windUpSeconds, followSeconds;
};

constexpr Delivery kDefaultDelivery{Constant::RightHand, {"GrenadeThrow", "GrenadeThrow1"}, 0.26f, 0.22f};
constexpr Delivery kOtherDelivery{Constant::NewRightHand, {"TakeIn 0", "TakeIn 0 0"}, 0.42f, 0.1f};

constexpr char kThrow[] = "waitToThrowGrenade";
constexpr float kThrowPush = 8000;
const engine::Vec3 kThrowSlant{0.08f, 0, 0};
const engine::Vec3 kThrowDrift{5.5f, 0, 0};
constexpr float kCloudSeconds = 15;

}  // namespace

void CharacterControllerr::Grenade(int skillType) {
  const auto skill = static_cast<SkillType>(skillType);
  // `ThrowItem` gives an empty reference for a skill that is not thrown, so such a call ends
  // before the status or the animator changes.
  if (!AreHandsFree() || !ThrowItem(skill)) return;
  Occupy(Status::grenade);
  ani->SetBool("Grenade", true);
  engine::Show(TargetCanvas);
  // A zoom still running would go on writing the field of view and undo the next line.
  ZoomDeepth.Kill();
  FpsCamera->fieldOfView = kNormalView;
  Restart(kThrow, waitToThrowGrenade(skill));
}

engine::Ref<engine::Object> CharacterControllerr::ThrowItem(SkillType skillType) const {
  switch (skillType) {
    case SkillType::Grenade: return GrenadeOrigin;
    case SkillType::FlashBomb: return FlashBombOrigin;
    case SkillType::FireBomb: return FireBombOrigin;
    case SkillType::SmokeBomb: return SmokeBombOrigin;
    default: return {};
  }
}

engine::Routine CharacterControllerr::waitToThrowGrenade(SkillType skillType) {
  const Delivery& delivery = HasDefaultRig(weaponType) ? kDefaultDelivery : kOtherDelivery;
  co_await engine::Until(
      [this, &delivery] { return GetAniByName(delivery.states[0]) || GetAniByName(delivery.states[1]); });
  ani->SetBool("Zoom", false);
  ShowHeldGun(false);
  const Ref<Object> origin = ThrowItem(skillType);
  NewItem = Gun::InstantiateObjToParent(*origin, NowWeapon->Find(delivery.hand), origin->LocalPosition());
  engine::Show(NewItem);
  tween::Spin(NewItem, {20, 0, 20}, 0.2f).Linear().Loops(engine::Tween::kForever, engine::Loop::Incremental);

  // Time counts from when the throw state was seen: with the default rig the item leaves after
  // 0.26 s and the hands settle after 0.48 s.
  co_await engine::Seconds(delivery.windUpSeconds);
  CloneGrenadeToThrow(skillType);
  co_await engine::Seconds(delivery.followSeconds);
  ani->SetBool("Grenade", false);
  Settle();
  // With no parts hidden there is nothing to bring back; otherwise the gun stays hidden until its
  // drawing animation plays.
  if (NeedHideGunPool.empty()) co_return;
  co_await engine::Until([this] { return GetAniByName("TakeIn"); });
  ShowHeldGun(true);
}

void CharacterControllerr::AbandonThrow() {
  StopRoutine(kThrow);
  if (NewItem) std::exchange(NewItem, {})->Destroy();
  // The routine may have been stopped after it hid the gun and before it showed it again.
  ShowHeldGun(true);
}

void CharacterControllerr::ShowHeldGun(bool shown) const {
  for (const Ref<Object>& part : NeedHideGunPool) {
    if (part) part->SetActive(shown);
  }
}

void CharacterControllerr::CloneGrenadeToThrow(SkillType skillType) {
  // Emptying `NewItem` hands the item over: a later `AbandonThrow` no longer destroys it in
  // flight.
  const Ref<Object> item = std::exchange(NewItem, {});
  item->SetParent(BulletPool);

  Ref<ParticleSystem> effect = skillType == SkillType::FireBomb ? FireBombParticle : BoomParticle;
  if (skillType == SkillType::SmokeBomb) {
    effect = ObjectPool::Instance()
                 .CreateObject("ColdParticle", ColdParticle, kCloudSeconds, true)
                 ->Get<ParticleSystem>();
  }
  item->Get<Throwable>()->Boom(effect);

  const Ref<engine::Body> body = item->Get<engine::Body>();
  body->AddForce(ThrowDirection() * kThrowPush);
  Run(ToDown(body));
}

engine::Routine CharacterControllerr::ToDown(Ref<engine::Body> body) {
  for (float flown = 0; flown < 1; flown += engine::Time::Delta()) {
    // The pushes ease from forward and up to back and down. At 0.5 s the eased share is 0.75, so
    // `forw` is 500 - 600 * 0.75 = 50 and `down` is -200 + 300 * 0.75 = 25. The camera is read
    // anew each time, so turning it bends the flight.
    const float forw = FadingForce(500, -100, flown);
    const float down = FadingForce(-200, 100, flown);
    body->AddForce(TargetCamera->Forward() * forw + kThrowDrift - TargetCamera->Up() * down);
    co_await NextPlayedFrame();
  }
}

engine::Vec3 CharacterControllerr::ThrowDirection() const { return TargetCamera->Forward() + kThrowSlant; }

float CharacterControllerr::FadingForce(float from, float to, float share) {
  return std::round(engine::Lerp(from, to, engine::Eased(engine::Ease::OutQuad, engine::Clamp01(share))));
}

}  // namespace game
