#pragma once

#include <string>

#include "engine/core/NamedEnum.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

NAMED_ENUM(AdNotice, VideoOpened, VideoClosed, VideoAvailabilityChanged, VideoStarted, VideoEnded,
           VideoRewarded, VideoShowFailed, VideoClicked, InterstitialReady, InterstitialLoadFailed,
           InterstitialShowSucceeded, InterstitialShowFailed, InterstitialClicked, InterstitialOpened,
           InterstitialClosed, InterstitialRewarded);

/// What the game needs of an ad-mediation service.
class AdNetwork : public engine::Component {
 public:
  virtual void Start(const std::string& appKey) = 0;
  /// Throws when the service is not set up as it must be.
  virtual void ValidateIntegration() const = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual void LoadRewardedVideo(const std::string& instanceId) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  engine::Signal<AdNotice> notified;
};

}  // namespace game
