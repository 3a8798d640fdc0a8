#pragma once

#include <vector>

#include "drive/Driver.h"
#include "game/enemies/ZombiesBasic.h"

namespace bench {

/// Keeps the running battle at its height: a set number of enemies alive, the trigger held on the nearest,
/// and a fort that never falls.
class Siege {
 public:
  /// Returns when the crowd has had the time to spread from the fog to the wall.
  Siege(drive::Driver& driver, int enemies);
  Siege(const Siege&) = delete;
  ~Siege();

  /// Replaces the fallen and takes aim; once before each frame.
  void Sustain();

 private:
  void Reinforce();
  void Shoot();

  int enemies_;
  /// The stage's own critters, which take turns.
  std::vector<int> kinds_;
  std::vector<engine::Ref<game::ZombiesBasic>> crowd_;
  size_t sent_ = 0;
  bool firing_ = false;
};

}  // namespace bench
