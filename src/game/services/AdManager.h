#pragma once

#include "game/services/AdNetwork.h"

namespace game {

/// Shows videos and interstitials through the AdNetwork on its object, and pays for watched videos.
class AdManager final : public engine::Component {
 public:
  /// Empty until the first scene has created it.
  static engine::Ref<AdManager> Instance() { return instance; }

  bool IsVideoReady() const { return network->IsRewardedVideoAvailable(); }
  /// Each does nothing unless an ad is ready.
  void ShowVideo();
  void ShowInterstitial();

  /// Grants what the hub's `WhitchAds` names.
  void OnRewardedVideoReceivedRewardEvent();

 private:
  void Created() override;
  void Started() override;
  void ApplicationPaused(bool paused) override { network->SetPaused(paused); }

  void Notified(AdNotice notice);
  engine::Routine ReloadInterstitialLater();

  static inline engine::Ref<AdManager> instance;
  engine::Ref<AdNetwork> network;
};

}  // namespace game
