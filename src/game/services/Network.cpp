/*
 * Answers whether the game has a network, builds server addresses from settings, and obtains and
 * reads the time page.
 */
#include "game/services/Network.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace game {

// Asks the device only if a setting names a server elsewhere. With all four empty or on this
// machine it returns true, even offline.
bool Network::IsReachable() {
  for (const char* setting : {"event_server", "deep_link_host", "time_server", "store_page"}) {
    const std::string& address = engine::Settings::Get(setting);
    const bool onThisMachine =
        engine::Contains(address, "127.0.0.1") || engine::Contains(address, "localhost");
    if (!address.empty() && !onThisMachine) return engine::Device::HasNetwork();
  }
  return true;
}

engine::Http::Reply Network::RequestTime() {
  const std::string address = AddressOf("time_server", "/cgi-bin/gts/time5a.pr?a=1");
  if (!address.empty()) return engine::Http::Get(address);
  // The device's clock is put into the page's own form in a reply that is already done, so callers
  // need no second path: "0=1767225600000" reads as the start of 2026.
  const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::Clock::Now());
  return std::make_shared<engine::HttpReply>(engine::HttpReply{
      .done = true, .status = 200, .body = fmt::format("0={}", now.time_since_epoch().count())});
}

std::optional<DateTime> Network::ParseTime(std::string_view page) {
  using namespace std::chrono;
  // A page that reads earlier than this version was made, or later than anyone will play it, is wrong, and
  // believing it would let one bad reply set the last collection where no later reply could reach it.
  constexpr sys_days kEarliestNow = 2026y / January / 1;
  constexpr sys_days kLatestNow = 2200y / January / 1;
  constexpr size_t kPrefix = 2;
  // Capping the prefix at the page's size keeps substr from throwing on a page shorter than two
  // characters.
  const auto milliseconds = engine::ParseNumber<double>(page.substr(std::min(page.size(), kPrefix)));
  const auto inMilliseconds = [](sys_days day) {
    return static_cast<double>(duration_cast<std::chrono::milliseconds>(day.time_since_epoch()).count());
  };
  // Written as a negated range so that NaN, which fails every such comparison, is refused too.
  if (!milliseconds ||
      !(*milliseconds >= inMilliseconds(kEarliestNow) && *milliseconds < inMilliseconds(kLatestNow)))
    return std::nullopt;
  return DateTime::FromUnixMilliseconds(*milliseconds);
}

std::string Network::AddressOf(const std::string& setting, std::string_view path) {
  std::string address = engine::Settings::Get(setting);
  // Paths begin with a slash, so one at the end of the setting would be doubled. The address is a
  // copy, and the setting stays as it was.
  if (address.ends_with('/')) address.pop_back();
  return address.empty() ? address : address.append(path);
}

}  // namespace game
