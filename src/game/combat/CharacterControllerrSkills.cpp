/*
 * Runs the timed skills and the air strike. BeginSkill switches a skill on through SetSkill and
 * starts a routine that switches it off through the same method, so both directions stay in one
 * place. The flags set there are what the shooting and money code reads. The air strike has no
 * flag: its damage is fixed at the call and broadcast while the bombs fall.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"
#include "game/core/ObjectPool.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr float kLensPull = -2;
constexpr float kShieldFadeSeconds = 1;

/// The plane's way across its parent, in x and z.
const engine::Vec2 kPlaneFrom{-3000, -2000}, kPlaneTo{3100, 9400};
constexpr float kFlyoverSeconds = 4;
// With a linear flight the plane is then three eighths of the way across, at about x -712 and z
// 2275.
constexpr float kSecondsToFirstBomb = 1.5f;
constexpr float kSecondsFromBombToDamage = 1;
constexpr float kBlastSeconds = 3;

}  // namespace

const SkillData& CharacterControllerr::GetSkillInfo(int id, bool isUseSkill) const {
  // In a mission the id is a position in SkillPool unless isUseSkill is set: if entry 2 holds 5,
  // id 2 means skill 5. Otherwise the id is the skill's own.
  return *SkillDataManager::GetSkillInfo(Mode == ModeType::Mission && !isUseSkill ? Save().SkillPool.at(id)
                                                                                  : id);
}

int CharacterControllerr::GetSkillLevel(int id) const {
  return Save().SkillLevelList.at(GetSkillInfo(id, false).ID - 1);
}

float CharacterControllerr::SkillSeconds(int id) const {
  return GetSkillInfo(id, false).LengthAt(GetSkillLevel(id));
}

// Timed skills

void CharacterControllerr::Invincible(int id) {
  BeginSkill(SkillType::Invincible, id);
  Restart("waitSkillParStop", waitSkillParStop(InvinParticle, SkillSeconds(id)));
}

void CharacterControllerr::BulletInfinite(int id) {
  BeginSkill(SkillType::BulletInfinite, id);
  // Snaps the lens and lets it ease back within a second. BeginSkill has to come first, since it
  // enables the effect.
  infiniteEffect->CubicDistortion = kLensPull;
  tween::Value(this, kLensPull, 0, 1, [this](float pull) { infiniteEffect->CubicDistortion = pull; });
  // Shown at once; otherwise the counter would keep its number until the next shot.
  EventCenter::Broadcast(EventTypeEnum::ShowNowBulletString, "∞");
}

void CharacterControllerr::FireDouble(int id) { BeginSkill(SkillType::DoubleFire, id); }

void CharacterControllerr::MoneyDouble(int id) { BeginSkill(SkillType::DoubleMoney, id); }

void CharacterControllerr::BeginSkill(SkillType skill, int id) {
  SetSkill(skill, true);
  PlaySound(skill == SkillType::Invincible ? DBMusic::invincible : DBMusic::Double);
  Run(waitSkillRecover(skill, SkillSeconds(id)));
}

void CharacterControllerr::SetSkill(SkillType skill, bool on) {
  if (skill == SkillType::Invincible) {
    IAmInvincible = on;
  } else if (skill == SkillType::BulletInfinite) {
    IAmBulletInfinite = on;
    infiniteEffect->SetEnabled(on);
  } else if (skill == SkillType::DoubleFire) {
    IAmFireDouble = on;
    Bullet->Get<engine::Trail>()->startColor = on ? BlueTrail : YellowTrail;
    TintGun(on);
  } else if (skill == SkillType::DoubleMoney) {
    IAmMoneyDouble = Hub().IsDoubleMoney = on;
  }
}

engine::Routine CharacterControllerr::waitSkillRecover(SkillType skill, float seconds) {
  co_await engine::Seconds(seconds);
  SetSkill(skill, false);
}

engine::Routine CharacterControllerr::waitSkillParStop(Ref<ParticleSystem> particle, float seconds) {
  ShowAndPlay(particle);
  co_await engine::Seconds(seconds);
  particle->Stop();
  // Particles already in the air get time to fade. A shield of 10 s stops at 10 and is hidden at
  // 11.
  co_await engine::Seconds(kShieldFadeSeconds);
  engine::Hide(particle);
}

// The air strike

void CharacterControllerr::AirRaids(int id, bool IsUse) {
  const float height = Airraids->LocalPosition().y;
  // An earlier flight must end first, or its tween would go on moving the plane and its completion
  // would hide it in the middle of this one.
  engine::Tween::KillAll(*Airraids);
  Airraids->SetLocalPosition({kPlaneFrom.x, height, kPlaneFrom.y});
  engine::Show(Airraids);
  PlayOwnSound(*Airraids);
  tween::LocalMove(Airraids, {kPlaneTo.x, height, kPlaneTo.y}, kFlyoverSeconds).Linear().OnComplete([this] {
    engine::Hide(Airraids);
  });
  // With IsUse the top level applies and GetSkillLevel is not asked, as in a mission it would take
  // the id for a position in the pool.
  Run(waitToAirBoom(GetSkillInfo(id, IsUse).HurtAt(IsUse ? kMaxUpgradeLevel : GetSkillLevel(id))));
}

engine::Routine CharacterControllerr::waitToAirBoom(float damage) {
  co_await engine::Seconds(kSecondsToFirstBomb);
  // Runs beside the loop below, so the damage falls 2.5 s after the start however many points are
  // bombed.
  tween::After(this, kSecondsFromBombToDamage, [this, damage] {
    EventCenter::Broadcast(EventTypeEnum::ZomAllDamage, damage, IAmMoneyDouble);
  });
  for (const Ref<Object>& point : BoomPoints) {
    const float gap = engine::Random::Range(0.1f, 0.2f);
    co_await engine::Seconds(gap);
    // The same random gap that spaced the blasts also sets the shake, so the two vary together.
    BlastShake(gap);
    PlaySound(DBMusic::Grenade_Explosion);
    const Ref<Object> blast =
        ObjectPool::Instance().CreateObject("AirBoom", BoomParticle, kBlastSeconds, true);
    blast->SetParent(BulletPool);
    PlayAt(blast->Get<ParticleSystem>(), point->Position());
  }
}

}  // namespace game
