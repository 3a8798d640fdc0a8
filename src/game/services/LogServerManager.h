#pragma once

#include "engine/net/Http.h"
#include "game/core/MonoSingleton.h"
#include "game/services/Services.h"

namespace game {

/// The client of the maker's event server and deep-link collector. Posts are sent once and forgotten, and
/// only to an address that the settings give.
class LogServerManager final : public MonoSingleton<LogServerManager>, public LinkReceiver {
 public:
  void LogStringEvent(const std::string& name);
  void LogHelpSkill() { LogStringEvent("帮助技能"); }
  void LogReviveVideo() { LogStringEvent("广告_视频复活"); }
  void LogRewardVideo() { LogStringEvent("广告_视频双倍"); }
  void LogEnterLevel() { LogStringEvent("进入关卡"); }
  void LogChioceSkill(const std::string& skill) { LogStringEvent("技能名:" + skill); }
  void LogMissionPassEvent(const std::string& stage, int value);

  // These two name the pending event and send nothing.
  void LogEnterFirst() { EventName = "启动"; }
  void LogReviveEvent() { EventName = "金条复活"; }

  /// Reports the first link of an install that is not empty.
  void ReceiveURI(const std::string& link) override;

 private:
  void Started() override;

  void Post(const std::string& body);
  engine::Routine LogStatus(engine::Http::Reply reply);
  engine::Routine LogUpload(engine::Http::Reply reply);
  engine::Routine FetchAdvertisingId();

  std::string EventName;
  std::string PhoneUid = "null";
  std::string Version;
  std::string adid;
};

}  // namespace game
