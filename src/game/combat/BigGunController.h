#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A cannon in the distance that fires every few seconds. Its object carries the muzzle blast and its
/// report.
class BigGunController final : public engine::Component {
 private:
  void Started() override { Run(waitToShot()); }

  engine::Routine waitToShot();
};

}  // namespace game
