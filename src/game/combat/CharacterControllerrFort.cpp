/*
 * Keeps the fort's health and shows its state through tilting pieces, fire and a grey view.
 * FortBeHit lowers the health, tilts the pieces and at zero calls Fall; Revive puts the angles
 * back and heals through AddHp. PhysicsStep runs the two countdowns that a hit restarts, and sends
 * more enemies when the fort has been left alone for too long.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::Random;

constexpr int kTenths = 10;
constexpr float kTiltSeconds = 0.2f;
constexpr float kLeastTilt = 1.5f, kMostTilt = 5.5f;
constexpr float kDeathFireScale = 90;
constexpr float kGreySeconds = 0.4f;

engine::Tween FadeGrey(const engine::Ref<engine::GreyscaleEffect>& effect, float amount) {
  // The fade starts from the amount at the time of the call, so Fall sets it to 0 first, while
  // Revive fades back from wherever it stands.
  return tween::Value(effect, effect->Amount, amount, kGreySeconds,
                      [effect](float grey) { effect->Amount = grey; })
      .Easing(engine::Ease::InQuad);
}

}  // namespace

void CharacterControllerr::SetUpFort() {
  playerdata = *PlayerDataManager::GetPlayerInfo();
  MaxHp = playerdata.Hp;
  const PlayerProp& bonus = Save().playerProp;
  // The two bonuses are added before they multiply: a LevelHp of 1000 with 0.1 and 0.2 gives 1300.
  MaxFortHp = ZombiesDataMananger::GetWaveData(Hub().SelectWave)->LevelHp * (1 + bonus.Defence + bonus.Hp);
  playerdata.FortHp = MaxFortHp;

  fort = engine::Scenes::FindNamed("Fort");
  for (const Ref<Object>& piece : fort->Children()) {
    if (!piece->Name().starts_with("Piece")) continue;
    // Both lists grow together, because Revive pairs a piece with its angles by index.
    BeHitObj.push_back(piece);
    BeHitVector3.push_back(piece->LocalEuler());
  }
}

void CharacterControllerr::PhysicsStep() {
  if (Hub().isSetting || !MoveComplete || playerdata.FortHp <= 0 || !Hub().HaveSelectSkill) return;
  if (reduceBeHitTime > 0) reduceBeHitTime -= engine::Time::kPhysicsStep;
  // The step that brings the countdown to zero still returns; the next one releases enemies and
  // starts it again.
  if (WaveReduceTime > 0) {
    WaveReduceTime -= engine::Time::kPhysicsStep;
    return;
  }
  if (ReadWave::_readWave) ReadWave::_readWave->OutReleaseEnemy();
  WaveReduce();
}

void CharacterControllerr::FortBeHit(float damage) {
  // Both countdowns restart even for a hit that does no damage or meets an invincible player.
  reduceBehit();
  WaveReduce();
  if (damage <= 0 || IAmInvincible) return;

  playerdata.FortHp -= damage;
  AudioMananger::GetAudioMananger().SoundPlay(DBMusic::FortBeHit, 1, {}, Random::Range(0.7f, 1.f));
  EventCenter::Broadcast(EventTypeEnum::ShowFortHp, GetHpRatio());
  BeHitObjEffect(GetHpRatio(), false);
  if (playerdata.FortHp <= 0 && !Death) Fall();
}

void CharacterControllerr::Fall() {
  Death = true;
  HideZombiesHP();
  DamaHpManager::_instance->CloseAllShow();
  UpHand();

  // The fire is cloned at the first fall and played again at a later one.
  if (!deathFire)
    deathFire = MediumManager::CloneParticle(FireBombParticle, fort, DeathFirePoint, {},
                                             BeHitParticle->Owner().LocalEuler());
  ShowAndPlay(deathFire);
  tween::Scale(deathFire, kDeathFireScale, 0.1f);
  PlaySound(DBMusic::Flame);

  deathEffect->Amount = 0;
  deathEffect->SetEnabled(true);
  EventCenter::Broadcast(EventTypeEnum::SendCharactorInfo);
  deathEffectTwen.Kill();
  deathEffectTwen = FadeGrey(deathEffect, 1).Delay(1);
}

void CharacterControllerr::AddHp(float addnum) {
  playerdata.FortHp = addnum == 0 ? MaxFortHp : std::min(playerdata.FortHp + addnum, MaxFortHp);
  BeHitObjEffect(GetHpRatio(), true);
  EventCenter::Broadcast(EventTypeEnum::ShowFortHp, GetHpRatio());
}

void CharacterControllerr::Revive() {
  // Holds back tilts, both those still running and the one that AddHp starts below, which would
  // turn the pieces away from their restored angles.
  Run(waitToSet());
  for (size_t i = 0; i < BeHitObj.size(); ++i) BeHitObj[i]->SetLocalEuler(BeHitVector3[i]);
  AddHp(0);
  Death = false;
  if (deathFire) deathFire->Stop();
  deathEffectTwen.Kill();
  deathEffectTwen = FadeGrey(deathEffect, 0);
}

engine::Routine CharacterControllerr::waitToSet() {
  CanAddEuler = false;
  co_await engine::Seconds(kTiltSeconds);
  CanAddEuler = true;
}

// BeHitTime sets the next threshold. At 3, a hit tilts the pieces once health is at 0.7 or less; a
// ratio of 0.65 then makes it 4. A hit tilts by one step, however many tenths it took. Healing
// from 3 to a ratio of 0.95 gives 3 + 9 - 10 = 2 steps upright and leaves it at 1.
void CharacterControllerr::BeHitObjEffect(float bi, bool add) {
  if (!BeHitParticle->IsPlaying()) ShowAndPlay(BeHitParticle);
  if (add) {
    const int tenthsLeft = static_cast<int>(bi / 0.1f);
    TiltPieces(static_cast<float>(BeHitTime + tenthsLeft - kTenths));
    BeHitTime = kTenths - tenthsLeft;
  } else if (BeHitTime < kTenths && 1 - 0.1 * BeHitTime >= bi) {
    BeHitTime = static_cast<int>((1 - bi) / 0.1f) + 1;
    TiltPieces(-1);
    PlaySound(DBMusic::WallFall);
  }
}

void CharacterControllerr::TiltPieces(float steps) {
  // Each piece rolls its own angle at each tilt, so healing does not retrace a fall exactly; only
  // Revive restores the angles.
  for (const Ref<Object>& piece : BeHitObj)
    Run(waittoFallDown(piece, Random::Range(kLeastTilt, kMostTilt) / 10 * steps));
}

engine::Routine CharacterControllerr::waittoFallDown(Ref<Object> piece, float degrees) {
  // The degrees are added anew in each played frame, not spread over the tilt: a roll of 4 turns a
  // piece by 0.4 per frame and step.
  for (float z = 0; z < kTiltSeconds; z += kCountPerFrame) {
    if (CanAddEuler) piece->SetLocalEuler(piece->LocalEuler() + Vec3(degrees, 0, 0));
    co_await NextPlayedFrame();
  }
}

void CharacterControllerr::BeHit(float damage) {
  // This is the player's own health; the fort's, and with it Death, stay as they are.
  playerdata.Hp -= damage;
  BoomShake(0.5f, 0.3f, 0.5f);
  EventCenter::Broadcast(EventTypeEnum::ShowHp, playerdata.Hp / MaxHp);
}

}  // namespace game
