/*
 * Turns load and show calls into full-screen ads and reports their progress as notices. Load calls
 * set a flag; show calls check it and run a coroutine that hands its screen to Present, which
 * holds game time until that screen closes. While one ad is showing, neither kind counts as
 * available, so a second show call is answered with a failure notice.
 */
#include "game/services/HouseAds.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

void HouseAds::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, video, card); }

void HouseAds::Start(const std::string& /*appKey*/) { videoLoaded = true; }

void HouseAds::ValidateIntegration() const {
  if (!video || !card) throw engine::ContentError("HouseAds needs its fields video and card");
}

void HouseAds::LoadRewardedVideo(const std::string& /*instanceId*/) {
  videoLoaded = true;
  Notify(AdNotice::VideoAvailabilityChanged);
}

void HouseAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable() || supply == Supply::Failing) return Notify(AdNotice::VideoShowFailed);
  Run(PlayVideo());
}

void HouseAds::LoadInterstitial() {
  interstitialLoaded = supply == Supply::Plenty;
  Notify(interstitialLoaded ? AdNotice::InterstitialReady : AdNotice::InterstitialLoadFailed);
}

void HouseAds::ShowInterstitial() {
  if (!IsInterstitialReady() || supply == Supply::Failing) return Notify(AdNotice::InterstitialShowFailed);
  Run(PlayInterstitial());
}

engine::Routine HouseAds::PlayVideo() {
  // Showing spends the video, so another needs a new load.
  videoLoaded = false;
  for (const AdNotice notice :
       {AdNotice::VideoAvailabilityChanged, AdNotice::VideoOpened, AdNotice::VideoStarted})
    Notify(notice);
  co_await Present(video);
  // Closing at 3 of 5 seconds sends VideoClosed without VideoEnded or VideoRewarded.
  if (video->RanToItsEnd()) {
    Notify(AdNotice::VideoEnded);
    Notify(AdNotice::VideoRewarded);
  }
  Notify(AdNotice::VideoClosed);
}

engine::Routine HouseAds::PlayInterstitial() {
  interstitialLoaded = false;
  Notify(AdNotice::InterstitialOpened);
  Notify(AdNotice::InterstitialShowSucceeded);
  co_await Present(card);
  Notify(AdNotice::InterstitialClosed);
}

engine::Routine HouseAds::Present(engine::Ref<HouseAdScreen> screen) {
  showing = true;
  engine::Time::SetHeld(true);
  screen->Open();
  while (screen->IsOpen()) {
    co_await engine::NextFrame();
    // Game time is held here, so the screen must run on unscaled time. While paused it stays open
    // without advancing.
    if (!paused) screen->Advance(engine::Time::UnscaledDelta());
  }
  engine::Time::SetHeld(false);
  showing = false;
}

void HouseAds::Notify(AdNotice notice) {
  engine::Guarded([&] { notified(notice); });
}

}  // namespace game
