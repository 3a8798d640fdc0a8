/*
 * Passes the hub's requests for ads, network state, vibration and analytics on to the services
 * that carry them out. The Log methods go through the LogAppEvent helpers, which send the social
 * service a named event with one key and one value.
 */
#include "engine/platform/Device.h"
#include "game/hub/MediumManager.h"
#include "game/services/AdManager.h"
#include "game/services/Network.h"
#include "game/services/Services.h"

namespace game {
namespace {

void LogAppEvent(const std::string& name, const std::string& key, const std::string& value) {
  Services::Get().social->LogAppEvent(name, {{key, value}});
}

// The one name serves as event, key and value alike.
void LogAppEvent(const std::string& name) { LogAppEvent(name, name, name); }

}  // namespace

void MediumManager::ShowVideo() {
  if (AdManager::Instance()->IsVideoReady()) AdManager::Instance()->ShowVideo();
}

void MediumManager::ShowVideo(RewardCode reward) {
  // Stored before the ad manager is asked, and kept even when no video is ready.
  WhitchAds = reward;
  ShowVideo();
}

void MediumManager::ShowInterstitial() {
  // Lets every second call through: from 0, the first call counts to 1 and returns, the second
  // reaches 2, resets the count and shows the ad.
  if (++interTime <= 1) return;
  interTime = 0;
  AdManager::Instance()->ShowInterstitial();
}

bool MediumManager::ComputeNetwork() const { return Network::IsReachable(); }

void MediumManager::Vibrate(int virbrateTime) const {
  if (!Save().ShockOff) engine::Device::Vibrate(virbrateTime);
}

void MediumManager::ReportActivation() const {
  SocialService& social = *Services::Get().social;
  // Activation has to follow initialization, so it waits in the callback if need be. The callback
  // refers to the service, which must outlive it.
  social.IsInitialized() ? social.ActivateApp() : social.Initialize([&social] { social.ActivateApp(); });
}

void MediumManager::logLevel(int level) const {
  // Level 5 sends the event "Level5" with LevelPass = "Level 5".
  LogAppEvent("Level" + std::to_string(level), "LevelPass", "Level " + std::to_string(level));
}

void MediumManager::LogChoiceSkill(const std::string& Skill) const {
  LogAppEvent(Skill, "ChoiceSkill", Skill);
}
void MediumManager::LogLockGun(const std::string& gun) const { LogAppEvent(gun, "LockGun", gun); }
void MediumManager::LogvideoRevive() const { LogAppEvent("Revivevideo", "Revivevideo", "ReviveVideo"); }
void MediumManager::LogCoinsRevive() const { LogAppEvent("ReviveCoins", "coinsRevive", "ReviveCoins"); }
void MediumManager::LogVideoReward() const { LogAppEvent("VideoReward"); }
void MediumManager::LogFreeReward() const { LogAppEvent("FreeReward"); }
void MediumManager::LogDailyReward() const { LogAppEvent("DailyReward"); }
void MediumManager::LogEnterLevel() const { LogAppEvent("EnterLevel"); }
void MediumManager::LogHelpSkill() const { LogAppEvent("HelpSkill"); }
void MediumManager::LogThirdReward() const { LogAppEvent("ThirdReward"); }

}  // namespace game
