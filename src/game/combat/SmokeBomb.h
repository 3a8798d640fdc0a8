#pragma once

#include "game/combat/Throwable.h"

namespace game {

/// Leaves a freezing cloud. Its first child is the trigger that slows what enters it.
class SmokeBomb final : public Throwable {
 private:
  void GoOff() override { Run(Billow()); }
  engine::Routine Billow();
};

}  // namespace game
