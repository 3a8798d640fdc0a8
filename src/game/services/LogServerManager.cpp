/*
 * Builds JSON records of game events for the event server, and reports an install link to the
 * attribution service and a collector. Started gathers the identifiers that go into the records,
 * then asks the deep-link bridge to bring the link back through ReceiveURI. The event methods pass
 * their records through Body and Post, and short coroutines wait for the replies to log the
 * outcome.
 */
#include "game/services/LogServerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Settings.h"
#include "game/core/GameDefines.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/services/AttributionEventManager.h"
#include "game/services/Network.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr char App_name[] = "Varnok";
constexpr char PhoneUid_Field[] = "adid";
constexpr char Phone_Platform[] = "android";

int64_t UnixNow() { return static_cast<int64_t>(DateTime::Now().UnixSeconds()); }

// The interstitial mark is tested first, so a name holding both marks is a "screen"; "广告_视频复活"
// holds only the second and is a "video".
const char* TypeOf(const std::string& name) {
  return engine::Contains(name, "插屏") ? "screen" : engine::Contains(name, "广告") ? "video" : "normal";
}

// Wraps the record in an object with one key. The replace handler puts a substitute character
// where a string is not valid UTF-8; the default handler would throw.
std::string Body(const char* key, const Json& record) {
  return Json{{key, record}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Empty without a host. A host may bring a port of its own.
std::string CollectorAddress() {
  const std::string& host = engine::Settings::Get("deep_link_host");
  const std::string& path = engine::Settings::Get("deep_link_path");
  if (host.empty()) return {};
  // A bracketed IPv6 literal has colons but no port when it ends with the bracket. So
  // "example:8080" keeps its port, and "example" becomes "example:3636".
  const bool hasPort = engine::Contains(host, ":") && !host.ends_with(']');
  return "http://" + host + (hasPort ? "" : ":3636") +
         (path.empty() ? "/event/adtracker/social/deeplink/" : path);
}

}  // namespace

void LogServerManager::Started() {
  PhoneUid = engine::Device::Identifier();
  Run(FetchAdvertisingId());
  Version = kVersion;
  AttributionEventManager::_instance->AttributionEvent("set_player_id", {{"player_id", adid}});
  // The bridge finds this object by its name and calls ReceiveURI on a later frame, by which time
  // PhoneUid is set.
  Services::Get().deepLink->start(Owner().Name());
}

// Until this resumes a frame later, adid is empty and string events carry null for it.
engine::Routine LogServerManager::FetchAdvertisingId() {
  co_await engine::NextFrame();
  adid = engine::Device::AdvertisingIdentifier();
}

void LogServerManager::LogStringEvent(const std::string& name) {
  EventName = name;
  Post(Body("event", {{"name", EventName},
                      {"uid", PhoneUid},
                      {"uid_field", PhoneUid_Field},
                      {"app_name", App_name},
                      {"phone_platform", Phone_Platform},
                      {"value", 0},
                      {"income", 0},
                      {"version", Version},
                      {"created", UnixNow()},
                      {"adid", adid.empty() ? Json() : Json(adid)},
                      {"idfa", nullptr},
                      {"imei", nullptr},
                      {"ad_platform", nullptr},
                      {"android_id", nullptr},
                      {"type", TypeOf(EventName)}}));
}

// The time field counts whole seconds since LastEnterTime, so that must be set when a level is
// entered. Json::object() makes custom an empty object, where a default Json would be null.
void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
  Post(Body("stage", {{"sid", stage},
                      {"uid", PhoneUid},
                      {"app_name", App_name},
                      {"uid_field", PhoneUid_Field},
                      {"created", UnixNow()},
                      {"phone_platform", Phone_Platform},
                      {"stage_version", Version},
                      {"time", ToInt(DateTime::Now().SecondsSince(Hub().LastEnterTime))},
                      {"result", value},
                      {"custom", Json::object()}}));
}

void LogServerManager::Post(const std::string& body) {
  const std::string url = Network::AddressOf("event_server", "/event/");
  // The request is made before the coroutine runs; LogStatus just waits for the reply and logs its
  // code, whatever it is.
  if (!url.empty()) Run(LogStatus(engine::Http::Post(url, body, {{"Content-Type", "application/json"}})));
}

engine::Routine LogServerManager::LogStatus(engine::Http::Reply reply) {
  co_await engine::UntilDone(reply);
  engine::Log::Info("Status Code: " + std::to_string(reply->status));
}

void LogServerManager::ReceiveURI(const std::string& link) {
  // The order matters: an empty link returns before the exchange and leaves the flag unset for a
  // later one. The flag is set before anything is sent, so a failed upload is not repeated.
  if (link.empty() || std::exchange(Save().HaveSendDeep, true)) return;
  AttributionEventManager::_instance->AttributionEvent("deeplink", {{"link", link}});
  const std::string address = CollectorAddress();
  // The attribution event has gone out by now, so it does not depend on a collector being set.
  if (address.empty()) return;
  Run(LogUpload(engine::Http::PostForm(address, {{"app_name", App_name},
                                                 {"uid", PhoneUid},
                                                 {"uid_field", PhoneUid_Field},
                                                 {"phone_platform", Phone_Platform},
                                                 {"ad", link}})));
}

engine::Routine LogServerManager::LogUpload(engine::Http::Reply reply) {
  co_await engine::UntilDone(reply);
  engine::Log::Info(reply->Succeeded() ? "Form upload complete!"
                                       : "status " + std::to_string(reply->status) + ' ' + reply->error);
}

}  // namespace game
