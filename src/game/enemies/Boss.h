/*
 * Gives bosses an AniBankBoss; final keeps subclasses from choosing another bank.
 */
#pragma once

#include "game/enemies/Zombies.h"
#include "game/enemies/animation/AniBank.h"

namespace game {

class Boss : public Zombies {
 private:
  void NewAniBrand() final { aniBank = std::make_unique<AniBankBoss>(); }
};

}  // namespace game
