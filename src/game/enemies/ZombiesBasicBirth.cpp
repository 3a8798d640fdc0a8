/*
 * Takes a body from the pool to its first tick. Build resets it and parks it inactive; its
 * activation starts Hatch, which waits, moves it to its hatch point and calls Appear. Appear makes
 * the helpers through DefaultInfo and then runs the entrance in Plot. Until m_Stop is cleared at
 * the end of that entrance the enemy is not ticked, though it can already be hit.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/CreateParticleManager.h"
#include "game/core/Tag.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/ZombiesBasic.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 kParkingPlace{-99999, -9999, -9999};
/// A falling star announces whoever hatches at a point of this name.
constexpr char kHeraldedHatch[] = "Du";
constexpr engine::Color kGore{0, 1, 0, 1};
constexpr float kAcceleration = 600;
/// In its parent's units.
constexpr float kLeapLength = 1000;
constexpr float kLeapYaw = -60;

void TintFirstChild(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect || effect->Owner().ChildCount() == 0) return;
  if (const auto child = effect->Owner().Child(0)->Get<engine::ParticleSystem>()) child->startColor = kGore;
}

}  // namespace

void ZombiesBasic::Build(const ZombiesData& row) {
  // It must be inactive while it is reset, because the later activation is what starts the birth.
  Owner().SetActive(false);
  Owner().SetLocalScale(static_cast<float>(row.Scale));
  Owner().SetPosition(kParkingPlace);
  heroesData = row;
  EnemyId = row.ID;
  m_Hp = row.Hp;
  ResurgenceHp = 0;
  hitTag.clear();
  m_ZombieState = ZombieState::Idel;
  currentState = M_hit = AuxiliaryState = ZombieState::One;
  m_aniSpeedType = GameEnum::AniSpeedType::One;
  IsLock = IsDie = ZiBaoAttack = SkillisActive = isDying = false;
  attackState = {};
  shadowTexture->SetAlpha(0);
  Active(false);
  SetNewMethod(false);
}

void ZombiesBasic::Enabled() {
  // Activations before ActiveGetComment has run are ignored.
  if (IsActiva) ComputeBornState();
}

void ZombiesBasic::Disabled() {
  SpecialEnemyList.clear();
  m_Stop = true;
  isBorn = false;
}

void ZombiesBasic::ComputeBornState() {
  // The place is read now, because a summoner or its projectile may be gone by the time of the birth.
  Run(Hatch(BornAtpoint->Position(), BornAtpoint->Name() == kHeraldedHatch));
}

engine::Routine ZombiesBasic::Hatch(Vec3 place, bool isHeralded) {
  co_await engine::Seconds(static_cast<float>(W_WaitTime));
  if (isHeralded) {
    CreateParticleManager& herald = CreateParticleManager::Instance();
    while (herald.IsOccupy) co_await engine::NextFrame();
    herald.FlyToTheTarget(place);
    while (!herald.NeedBorn) co_await engine::NextFrame();
    // The signal is shared by all heralded births. Left set, it would let the next one appear
    // before its own star has landed.
    herald.NeedBorn = false;
  }
  // The place is set before Appear, which switches the agent on and works out the facing from this
  // position.
  Owner().SetPosition(place);
  Appear();
}

void ZombiesBasic::Appear() {
  ReadWave::_readWave->AddCamearviewZombies(*this);
  TintFirstChild(ParticleSystem_BaoTou);
  TintFirstChild(DoubleAwaredEffects);
  PlayVoice(heroesData.birth);
  // Has to come before Plot, whose leaps need the FsmCom that Info makes.
  DefaultInfo();
  SetshadowTexture(true, 0);
  // On its back with its feet towards its slot; the agent stands it up facing that way.
  Owner().SetRotation(engine::LookRotation(engine::kUp, Owner().Position() - point->Position()));
  Plot();
}

void ZombiesBasic::DefaultInfo() {
  isBorn = true;
  Owner().SetTag(Tag::npc);
  SetNewMethod(true);
  Active(true);
  m_NavMeshAgent->acceleration = kAcceleration;
  Info(EnemyId);
  // These two abilities are listed from birth. Fission and Resurgence are added by CheatDeath when
  // a lethal shot calls for them.
  if (heroesData.Special == SpecialEnemy::Cure || heroesData.Special == SpecialEnemy::Summon) {
    SpecialEnemyList.push_back(heroesData.Special);
  }
}

void ZombiesBasic::Plot() {
  if (Is(DBEnemy::Zibaozhizhu)) {
    FsmCom->CutAniPlay(AniBank::Tiaochu);
    EndEntrance(AniBank::Tiaochu);
  } else if (Is(DBEnemy::Boss_Ganshiren2) || Is(DBEnemy::Boss_Ganshiren3)) {
    SummonPlot();
    EndEntrance(AniBank::jump);
  } else {
    // Without an entrance, ticking begins at once.
    m_Stop = false;
  }
}

void ZombiesBasic::SummonPlot() {
  FsmCom->CutAniPlay(AniBank::jump);
  Owner().SetLocalEuler({0, kLeapYaw, 0});
  // A leap that began at the barricade would otherwise end behind it.
  const float room = HeroMananger::_HeroMananger->DistanceToFort(Owner().Position()) - heroesData.Dir;
  // World distance is turned into the parent's units. With a room of 300 and a scale of 0.5 the
  // leap is 600 long; a room of 600 would give 1200 and is cut to 1000. A negative room gives 0, a
  // leap on the spot.
  const float length = glm::clamp(room / Owner().Parent()->WorldScale().z, 0.f, kLeapLength);
  tween::LocalMove(this, Owner().LocalPosition() - engine::kForward * length, ClipLength(AniBank::jump));
}

void ZombiesBasic::EndEntrance(AnimatorType clip) {
  // After counts scaled seconds, so the clip's length is multiplied by the time scale: 2 seconds
  // at double speed become 4 scaled ones, which pass in 2 real seconds. An enemy whose death was
  // reported during its entrance stays stopped.
  After(ClipLength(clip) * engine::Time::Scale(), [this] { m_Stop = IsDie; });
}

}  // namespace game
