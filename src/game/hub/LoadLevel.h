#pragma once

#include "game/hub/MediumManager.h"

namespace game {

/// Marks the time at which its battle scene began.
class LoadLevel final : public engine::Component {
 private:
  void Created() override { Hub()._gamestarttime = DateTime::Now(); }
};

}  // namespace game
