#pragma once

#include "game/services/AdNetwork.h"
#include "game/services/HouseAdScreen.h"

namespace game {

/// The ad network that ships: the game's own clip and card, shown over everything while game time stands
/// still.
class HouseAds final : public AdNetwork {
 public:
  /// How it behaves; the last two are for trying out the game's answer to a network that lets it down.
  enum class Supply { Plenty, Nothing, Failing };

  void Fields(engine::FieldVisitor& field) override;

  void Start(const std::string& appKey) override;
  void ValidateIntegration() const override;
  void SetPaused(bool isPaused) override { paused = isPaused; }

  void LoadRewardedVideo(const std::string& instanceId) override;
  bool IsRewardedVideoAvailable() const override { return videoLoaded && CanShow(); }
  void ShowRewardedVideo() override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded && CanShow(); }
  void ShowInterstitial() override;

  Supply supply = Supply::Plenty;

 private:
  bool CanShow() const { return supply != Supply::Nothing && !showing; }
  engine::Routine PlayVideo();
  engine::Routine PlayInterstitial();
  /// Until the screen's time is over or the player closes it.
  engine::Routine Present(engine::Ref<HouseAdScreen> screen);
  /// A listener's failure must not keep the later notices from being sent.
  void Notify(AdNotice notice);

  engine::Ref<HouseAdScreen> video;
  engine::Ref<HouseAdScreen> card;
  bool videoLoaded = false;
  bool interstitialLoaded = false;
  bool showing = false;
  bool paused = false;
};

}  // namespace game
