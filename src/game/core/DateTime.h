#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A local date and time from the year 1 to 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  /// 0001-01-01T00:00:00, without a zone.
  DateTime() = default;

  /// By the device's clock.
  static DateTime Now();
  /// Midnight, without a zone.
  static DateTime FromDate(int year, unsigned month, unsigned day);
  /// That instant in local time; empty for one outside the range, or not a number.
  static std::optional<DateTime> FromUnixMilliseconds(double milliseconds);

  /// ISO 8601. A text with a zone is converted to the device's.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  int Year() const;
  double UnixSeconds() const;
  DateTime AddSeconds(double seconds) const;
  /// Negative when `earlier` is later.
  double SecondsSince(const DateTime& earlier) const;
  /// Truncated towards zero.
  int WholeHoursSince(const DateTime& earlier) const {
    return static_cast<int>(SecondsSince(earlier) / 3600);
  }
  int WholeDaysSince(const DateTime& earlier) const { return WholeHoursSince(earlier) / 24; }

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  static DateTime FromUtcTicks(int64_t ticks);

  /// Tenths of a microsecond since the year 1 began, as the clock on the wall shows them.
  int64_t ticks_ = 0;
  std::optional<int> minutesAheadOfUtc_;
};

}  // namespace game
