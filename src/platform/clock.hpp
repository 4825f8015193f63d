// The time, as the game is told it. Nothing reads the system's clocks but the desktop's own clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

using milliseconds = std::chrono::milliseconds;

class clock {
public:
  virtual ~clock() = default;

  /// Time since the app started. It never goes back.
  virtual milliseconds now() const = 0;
  /// Seconds since 1970 by the device's calendar, which its owner may set back or forth.
  virtual std::int64_t epoch_seconds() const = 0;
  /// How far local time is ahead of UTC at that instant.
  virtual std::chrono::seconds utc_offset(std::int64_t epoch_seconds) const = 0;
  /// The local time zone's abbreviation at that instant, such as "CET".
  virtual std::string zone_name(std::int64_t epoch_seconds) const = 0;
};

/// A clock that moves only when told to.
class virtual_clock final : public clock {
public:
  /// 2026-01-15 12:00:00 UTC.
  static constexpr std::int64_t default_epoch = 1'768'478'400;

  explicit virtual_clock(std::int64_t epoch_seconds = default_epoch) : start_(epoch_seconds) {}

  milliseconds now() const override { return now_; }
  std::int64_t epoch_seconds() const override { return start_ + now_.count() / 1000; }
  std::chrono::seconds utc_offset(std::int64_t) const override { return utc_offset_; }
  std::string zone_name(std::int64_t) const override { return utc_offset_.count() == 0 ? "UTC" : "LOCAL"; }

  void advance(milliseconds by) { now_ += by; }
  /// Sets the calendar forth or back, as the device's owner might. now() does not move.
  void jump(std::chrono::seconds by) { start_ += by.count(); }
  void set_utc_offset(std::chrono::seconds offset) { utc_offset_ = offset; }

private:
  std::int64_t start_;
  milliseconds now_{0};
  std::chrono::seconds utc_offset_{0};
};

}  // namespace platform
