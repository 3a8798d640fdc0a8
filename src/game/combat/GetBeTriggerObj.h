#pragma once

#include "game/combat/Prop.h"

namespace game {

/// The reach of a freezing cloud: it slows each enemy that enters, once.
class GetBeTriggerObj final : public Prop {
 public:
  void Open(float length);

 private:
  void TriggerEntered(const engine::Contact& contact) override;

  std::vector<Transform> haveBeSlowDownZom;
};

}  // namespace game
