/*
 * Hands out the places round the fort by several rules: attack slots in turn, targets by nearness
 * or at random, emergence slots by the lowest free index. ShotSatateZombies holds the waiting
 * enemies, and AllocationAttackPoint gives a slot to the nearest of them with the matching attack
 * type. Handing out a slot by turn or by index does not mark it as used; the taker does that
 * through Occupy or SetBornStatus.
 */
#include "game/enemies/HeroMananger.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;
using Place = HeroMananger::Place;
using Slot = HeroMananger::AttackPoint;

constexpr float kOutOfReach = 10000;
constexpr float kFootingStep = 10;

/// The first of those that are equally near.
Place Nearest(const std::vector<Slot>& slots, Vec3 position) {
  Place nearest;
  // A slot this far away or farther is not considered, so the result is empty when none is nearer.
  float best = kOutOfReach;
  for (const Slot& slot : slots) {
    const float distance = glm::distance(slot.Transform->Position(), position);
    if (distance >= best) continue;
    best = distance;
    nearest = slot.Transform;
  }
  return nearest;
}

void Mark(std::vector<Slot>& slots, const Place& point, bool isUsed) {
  for (Slot& slot : slots) {
    if (slot.Transform == point) slot.IsUse = isUsed;
  }
}

}  // namespace

void HeroMananger::AttackPoint::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Transform); }

void HeroMananger::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, AttackPointDic, longAttackPoint, longAttackTarget, BornAttackPoint, flightList);
}

Place HeroMananger::Next(const std::vector<Slot>& slots, size_t& turn) {
  // The wrap is tested on entry, so slots added since the last call are still reached. With three
  // slots the turns go 0, 1, 2, 0. An empty list throws from at().
  if (turn >= slots.size()) turn = 0;
  return slots.at(turn++).Transform;
}

bool HeroMananger::IsHeldAmong(const std::vector<Slot>& slots, const Place& point) {
  return std::ranges::any_of(slots, [&](const Slot& slot) { return slot.IsUse && slot.Transform == point; });
}

void HeroMananger::GetSetAttackPoint(bool m_isUse, const Place& Settransform) {
  // Marked first: if the enemy that receives a freed slot claims it at once, its mark must not be
  // overwritten.
  Mark(AttackPointDic, Settransform, m_isUse);
  if (!m_isUse) AllocationAttackPoint(Settransform, AttackType::Near);
}

Place HeroMananger::GetSetAttackPoint() const { return engine::Random::Pick(AttackPointDic).Transform; }

void HeroMananger::SetLongPoint(const Place& point, bool isuse) {
  Mark(longAttackPoint, point, isuse);
  AllocationAttackPoint(point, AttackType::Long);
}

Place HeroMananger::NextSlot(AttackType attackType) {
  return attackType == AttackType::Near ? LoadActionPoint() : LoadLongActionPoint();
}

bool HeroMananger::IsHeld(const Place& point, AttackType attackType) const {
  return attackType == AttackType::Near ? GetPointIsUse(point) : GetLoadLongPointIsUse(point);
}

void HeroMananger::Occupy(const Place& point, AttackType attackType) {
  // A ranged slot is passed on with false even here, so taking one already offers it to the next
  // waiting ranged enemy.
  attackType == AttackType::Near ? GetSetAttackPoint(true, point) : SetLongPoint(point, false);
}

void HeroMananger::Vacate(const Place& point, AttackType attackType) {
  attackType == AttackType::Near ? GetSetAttackPoint(false, point) : SetLongPoint(point, false);
}

Vec3 HeroMananger::Footing(Vec3 position, const Place& point) {
  if (!ground) ground = engine::Scenes::FindFirst<engine::NavSurface>();
  const Vec3 goal = point->Position(), direction = engine::Normalized(goal - position);
  // Tries a spot every 10 units: for a slot 35 away those at 0, 10, 20 and 30, then the slot
  // itself. When the two places coincide the loop does not run.
  for (float gone = 0; gone < glm::distance(position, goal); gone += kFootingStep) {
    if (const Vec3 spot = position + direction * gone; ground->Connects(spot, goal)) return spot;
  }
  return goal;
}

float HeroMananger::DistanceToFort(Vec3 position) const {
  // Needs a melee slot nearer than kOutOfReach, or there is nothing to measure to.
  return glm::distance(Nearest(AttackPointDic, position)->Position(), position);
}

void HeroMananger::AllocationAttackPoint(const Place& attackpoint, AttackType attackType) {
  Ref<ZombiesBasic> chosen;
  float best = kOutOfReach;
  for (const Ref<ZombiesBasic>& zombie : ShotSatateZombies) {
    // Enemies in the queue that are not shouting stay in it for a later slot.
    if (zombie->m_ZombieState != ZombieState::Shout || zombie->heroesData.AttackType != attackType) continue;
    const float distance = glm::distance(attackpoint->Position(), zombie->Owner().Position());
    if (distance > best) continue;
    best = distance;
    chosen = zombie;
  }
  if (!chosen) return;
  chosen->GetPoint(attackpoint);
  ShotStateZombiessRemove(*chosen);
}

void HeroMananger::ShotStateZombiessAdd(ZombiesBasic& zombie) {
  if (std::ranges::count(ShotSatateZombies, Ref(zombie)) == 0) ShotSatateZombies.push_back(zombie);
}

void HeroMananger::ShotStateZombiessRemove(ZombiesBasic& zombie) {
  std::erase(ShotSatateZombies, Ref(zombie));
}

Place HeroMananger::LongAttckTarget(Vec3 position) const { return Nearest(longAttackTarget, position); }

Place HeroMananger::LoadLongRandomPoint() const { return engine::Random::Pick(longAttackTarget).Transform; }

std::optional<int> HeroMananger::FreeBornSlot() const {
  const auto free = std::ranges::find(BornAttackPoint, false, &Slot::IsUse);
  return free == BornAttackPoint.end() ? std::nullopt : std::optional<int>(free - BornAttackPoint.begin());
}

}  // namespace game
