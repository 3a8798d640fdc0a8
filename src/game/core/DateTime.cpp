/*
 * Keeps a time as local ticks of 100 nanoseconds since the start of year 1, with the minutes ahead
 * of UTC where they are known. Now, FromUnixMilliseconds and text with a zone all pass through
 * FromUtcTicks, which looks up the local offset and adds it. FromDate and text without a zone set
 * no offset. UnixSeconds takes the offset off again, and ToString writes a form that Parse
 * accepts.
 */
#include "game/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kMicrosecond = 10;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int kFractionDigits = 7;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) { return (day - kFirstDay).count() * kDay; }

constexpr int64_t kUnixEpoch = TicksAt(chrono::year(1970) / 1 / 1);
// The end of the year 9999, the last that fits the four digits of the text form.
constexpr int64_t kLastTick = TicksAt(chrono::year(10000) / 1 / 1) - 1;

chrono::year_month_day DateAt(int64_t ticks) { return kFirstDay + chrono::days(ticks / kDay); }

/// Whether `text` begins with the pattern, in which 0 stands for any digit.
bool BeginsLike(std::string_view text, std::string_view pattern) {
  const auto fits = [](char wanted, char found) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  };
  // The size is tested first, since the comparison reads as many characters of `text` as the
  // pattern has.
  return text.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), fits);
}

int NumberAt(std::string_view text, size_t start, size_t digits) {
  // The caller must have matched the digits already, as the parsed result is used without a test.
  return *engine::ParseNumber<int>(text.substr(start, digits));
}

/// Takes ".123" off the front, if it is there, as ticks.
int64_t TakeFraction(std::string_view& text) {
  if (!BeginsLike(text, ".0")) return 0;
  // If the digits run to the end, the search gives npos, which is cut to the text's length.
  const size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
  std::string digits(text.substr(1, end - 1));
  // Fills up or cuts to seven places: "5" becomes "5000000", which is half a second in ticks.
  digits.resize(kFractionDigits, '0');
  text.remove_prefix(end);
  return NumberAt(digits, 0, kFractionDigits);
}

}  // namespace

DateTime DateTime::Now() {
  return FromUtcTicks(kUnixEpoch + engine::Clock::Now().time_since_epoch().count() * kMicrosecond);
}

DateTime DateTime::FromDate(int year, unsigned month, unsigned day) {
  DateTime midnight;
  midnight.ticks_ = TicksAt(chrono::year(year) / chrono::month(month) / chrono::day(day));
  return midnight;
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(double milliseconds) {
  const double ticks = milliseconds * 1000 * kMicrosecond;
  // Written as a negated range so that NaN fails as well, and done before rounding, since a huge
  // value would not fit an integer.
  if (!(ticks >= -static_cast<double>(kUnixEpoch) && ticks <= static_cast<double>(kLastTick - kUnixEpoch)))
    return std::nullopt;
  return FromUtcTicks(kUnixEpoch + std::llround(milliseconds) * 1000 * kMicrosecond);
}

DateTime DateTime::FromUtcTicks(int64_t ticks) {
  const engine::Clock::Moment moment(chrono::microseconds((ticks - kUnixEpoch) / kMicrosecond));
  DateTime local;
  local.minutesAheadOfUtc_ = chrono::duration_cast<chrono::minutes>(engine::Clock::UtcOffset(moment)).count();
  // Near either end of the range the offset could carry the local time out of it.
  local.ticks_ = std::clamp<int64_t>(ticks + *local.minutesAheadOfUtc_ * kMinute, 0, kLastTick);
  return local;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00T00:00:00";
  if (!BeginsLike(text, kPattern)) return std::nullopt;
  const auto date = chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
  // The pattern checks only for digits, so 2023-02-30 and 24:00:00 get this far and are refused
  // here.
  if (!date.ok() || date.year() < chrono::year(1) || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;

  text.remove_prefix(kPattern.size());
  DateTime written;
  // TakeFraction also shortens `text`, which leaves just the zone for the lines below.
  written.ticks_ = TicksAt(date) + hour * kHour + minute * kMinute + second * kSecond + TakeFraction(text);
  if (text.empty()) return written;
  if (text == "Z") return FromUtcTicks(written.ticks_);
  if (text.size() != 6 || !(BeginsLike(text, "+00:00") || BeginsLike(text, "-00:00"))) return std::nullopt;
  const int64_t offset = NumberAt(text, 1, 2) * kHour + NumberAt(text, 4, 2) * kMinute;
  // The written offset is removed to reach UTC, so 12:00+02:00 becomes 10:00. The result then
  // carries the local offset, not the written one.
  return FromUtcTicks(written.ticks_ + (text[0] == '+' ? -offset : offset));
}

std::string DateTime::ToString() const {
  const chrono::year_month_day date = DateAt(ticks_);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 ticks_ / kHour % 24, ticks_ / kMinute % 60, ticks_ / kSecond % 60);
  if (const int64_t fraction = ticks_ % kSecond) {
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    // Cuts ".5000000" to ".5". The fraction is not zero here, so a digit always remains.
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (!minutesAheadOfUtc_) return text;
  // The sign is written apart: -90 minutes gives -01:30, while dividing -90 itself would make both
  // parts negative.
  const int minutes = std::abs(*minutesAheadOfUtc_);
  return text + fmt::format("{}{:02}:{:02}", *minutesAheadOfUtc_ < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

int DateTime::Year() const { return static_cast<int>(DateAt(ticks_).year()); }

double DateTime::UnixSeconds() const {
  // A time without an offset is read as UTC.
  return static_cast<double>(ticks_ - minutesAheadOfUtc_.value_or(0) * kMinute - kUnixEpoch) / kSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double span = static_cast<double>(kLastTick);
  // NaN adds nothing. The clamp keeps the rounding in range, and the sum below, at most about
  // 6.3e18, still fits 64 bits.
  const int64_t ticks = std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kSecond, -span, span));
  DateTime later = *this;
  later.ticks_ = std::clamp<int64_t>(ticks_ + ticks, 0, kLastTick);
  return later;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / kSecond;
}

}  // namespace game
