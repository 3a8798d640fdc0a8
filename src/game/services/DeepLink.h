#pragma once

#include "engine/scene/Object.h"
#include "game/services/Services.h"

namespace game {

/// A second receiver of the install link, which lets it pass. The LogServerManager is the one that reports
/// it.
class DeepLink final : public engine::Component, public LinkReceiver {
 public:
  void ReceiveURI(const std::string& /*link*/) override {}

 private:
  void Created() override { Owner().KeepAcrossScenes(); }
  void Started() override { Services::Get().deepLink->start(Owner().Name()); }
};

}  // namespace game
