#pragma once

#include "forge/kit/Clip.h"

namespace forge::creatures {

/// The path of one foot under a body that advances `length` in each cycle.
struct Stride {
  float length;
  /// The share of the cycle that the foot is on the ground, from phase 0.
  float contact;
  float lift;

  /// From 0 to 1 while the foot is in the air, else 0.
  float Swing(float phase) const { return std::max(glm::fract(phase) - contact, 0.f) / (1 - contact); }

  /// From its place at rest. On the ground it moves back exactly as fast as the body advances.
  kit::Vec3 Offset(float phase) const {
    const float swing = Swing(phase);
    return {0, lift * std::sin(kit::kPi * swing),
            length * (contact / 2 - glm::fract(phase) + kit::Ramp(0, 1, swing))};
  }
};

/// Every melee clip lands its blow at the enemy table's `AttackEventTime`.
inline constexpr float kBlowSeconds = 0.55f, kAttackSeconds = 1.25f, kBlow = kBlowSeconds / kAttackSeconds;

}  // namespace forge::creatures
