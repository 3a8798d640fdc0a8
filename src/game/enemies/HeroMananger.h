#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavSurface.h"
#include "game/enemies/ZombiesBasic.h"

namespace game {

/// The places round the fort where enemies stand, aim and fly, and the queue for them.
class HeroMananger final : public engine::Component {
 public:
  using Place = engine::Ref<engine::Object>;

  struct AttackPoint {
    void Fields(engine::FieldVisitor& field);

    Place Transform;
    bool IsUse = false;
  };

  /// Empty outside a battle.
  static inline engine::Ref<HeroMananger> _HeroMananger;  // NOLINT(bugprone-reserved-identifier)

  void Fields(engine::FieldVisitor& field) override;

  // Attack slots. They are given out in turn, held or not; a ranged one is never held.

  Place LoadActionPoint() { return Next(AttackPointDic, pointindex); }
  Place LoadLongActionPoint() { return Next(longAttackPoint, LongAttackIndex); }
  bool GetPointIsUse(const Place& point) const { return IsHeldAmong(AttackPointDic, point); }
  bool GetLoadLongPointIsUse(const Place& point) const { return IsHeldAmong(longAttackPoint, point); }
  /// Freeing it hands it to the nearest waiting melee enemy.
  void GetSetAttackPoint(bool m_isUse, const Place& Settransform);
  /// Any melee slot.
  Place GetSetAttackPoint() const;
  void AddPoint(const Place& point) { AttackPointDic.push_back({point}); }
  /// Always hands it to the nearest waiting ranged enemy.
  void SetLongPoint(const Place& point, bool isuse);

  /// The same, for a slot of either kind.
  Place NextSlot(AttackType attackType);
  bool IsHeld(const Place& point, AttackType attackType) const;
  void Occupy(const Place& point, AttackType attackType);
  void Vacate(const Place& point, AttackType attackType);
  /// The first spot on the line from `position` to the slot from which the slot can be walked to.
  engine::Vec3 Footing(engine::Vec3 position, const Place& point);
  /// To the nearest melee slot.
  float DistanceToFort(engine::Vec3 position) const;

  // The queue

  void ShotStateZombiessAdd(ZombiesBasic& zombie);
  void ShotStateZombiessRemove(ZombiesBasic& zombie);

  // Targets, emergence slots and the flight path

  /// The nearest.
  Place LongAttckTarget(engine::Vec3 position) const;
  Place LoadLongRandomPoint() const;
  std::optional<int> FreeBornSlot() const;
  /// True while one is free.
  bool GetBornIsUse() const { return FreeBornSlot().has_value(); }
  void SetBornStatus(int index, bool status) { BornAttackPoint.at(index).IsUse = status; }
  Place GetFilghtPos() const { return flightList.at(0); }

  std::vector<AttackPoint> AttackPointDic;
  std::vector<AttackPoint> longAttackPoint;
  std::vector<AttackPoint> longAttackTarget;
  std::vector<AttackPoint> BornAttackPoint;
  std::vector<Place> flightList;

 private:
  void Created() override { _HeroMananger = this; }

  static Place Next(const std::vector<AttackPoint>& slots, size_t& turn);
  static bool IsHeldAmong(const std::vector<AttackPoint>& slots, const Place& point);
  void AllocationAttackPoint(const Place& attackpoint, AttackType attackType);

  std::vector<engine::Ref<ZombiesBasic>> ShotSatateZombies;
  engine::Ref<engine::NavSurface> ground;
  size_t pointindex = 0;
  size_t LongAttackIndex = 0;
};

}  // namespace game
