/*
 * Makes the snake emerge at a fixed slot. Hidden by Plot, it stays in waitToSetPos until an
 * emergence slot is free, claims it, rises there in the Born state and then goes over to Attack.
 * index holds the claimed slot, and is empty while the snake waits. DieDispose gives the slot back
 * after the length of the death clip.
 */
#include "game/enemies/SnakeZombies.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CharacterControllerr.h"
#include "game/enemies/HeroMananger.h"

namespace game {
namespace {

using engine::Vec3;

/// It starts to attack this long before its emergence clip would end.
constexpr float kEagerSeconds = 1;

/// The ground's height in its parent's space.
float GroundHeight() {
  constexpr std::pair<std::string_view, float> kOddGrounds[] = {{"新僵尸场景12", -213},
                                                                {"新僵尸场景14", -43},
                                                                {"新僵尸场景10", -50},
                                                                {"新僵尸场景11", -42},
                                                                {"新僵尸场景13", 6}};
  constexpr float kUsualGround = 680;
  for (const auto& [scene, height] : kOddGrounds) {
    if (scene == engine::Scenes::CurrentName()) return height;
  }
  return kUsualGround;
}

}  // namespace

void SnakeZombies::ComputeBornState() {
  After(static_cast<float>(W_WaitTime), [this] { Appear(); });
}

void SnakeZombies::Plot() {
  engine::Hide(m_Animator);
  m_Stop = false;
  bornTime = 0;
  Run(waitToSetPos());
}

engine::Routine SnakeZombies::waitToSetPos() {
  HeroMananger& slots = *HeroMananger::_HeroMananger;
  index.reset();
  while (!slots.GetBornIsUse()) co_await engine::NextFrame();
  // It may have been killed while hidden; leaving here keeps the slot free for others.
  if (IsDoomed()) co_return;
  index = slots.FreeBornSlot();
  // No wait comes between finding the slot and marking it, so two snakes cannot claim the same
  // one.
  slots.SetBornStatus(*index, true);
  const Vec3 place = Owner().Parent()->ToLocal(slots.BornAttackPoint[*index].Transform->Position());
  Owner().SetLocalPosition({place.x, GroundHeight(), place.z});
  AttackPoint = slots.LoadLongRandomPoint();
  m_ZombieState = ZombieState::Born;
  engine::Show(m_Animator);
  PlayEffect(ParticleSystem_Born);
  Emerge();
}

void SnakeZombies::OnUpdate() {
  if (m_Stop || m_ZombieState != ZombieState::Born) return AloofBoss::OnUpdate();
  Emerge();
}

void SnakeZombies::Emerge() {
  const Vec3 toPlayer = CharacterControllerr::Instance()->Owner().Position() - Owner().Position();
  // Without the height difference the snake turns about the vertical axis and does not tilt.
  Owner().SetRotation(engine::LookRotation({toPlayer.x, 0, toPlayer.z}));
  AniCut();
  bornTime += engine::Time::kPhysicsStep;
  // A clip of 3 s leads to the attack once bornTime reaches 2.
  if (bornTime >= ClipLength(AniBank::Born) - kEagerSeconds) m_ZombieState = ZombieState::Attack;
}

void SnakeZombies::RunMove() {
  // Still waiting for a slot, so there is nowhere to attack from yet.
  if (!index) return;
  HeroMananger::_HeroMananger->SetLongPoint(point, false);
  m_ZombieState = ZombieState::Attack;
}

void SnakeZombies::DieDispose() {
  engine::Show(m_Animator);
  if (index) {
    // The slot is captured by value, since waitToSetPos resets index if the snake is used again.
    After(ClipLength(AnimatorType::Death_From_Stroke_1),
          [slot = *index] { HeroMananger::_HeroMananger->SetBornStatus(slot, false); });
  }
  AloofBoss::DieDispose();
}

}  // namespace game
