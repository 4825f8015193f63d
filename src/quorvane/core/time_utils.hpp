// Dates as the framework stores and sends them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace quorvane {

inline constexpr std::int64_t seconds_per_hour = 3'600;
inline constexpr std::int64_t seconds_per_day = 86'400;
/// Eight digits: year, month, day.
inline constexpr const char* date_digits = "%Y%m%d";

/// The seconds since the midnight before that instant.
std::int64_t second_of_day(std::int64_t epoch_seconds);

/// These two take a pattern of std::strftime. The second writes the present moment in local time.
std::string format_utc(std::int64_t epoch_seconds, const char* pattern);
std::string format_local(const platform::clock& time, const char* pattern);

/// Fourteen digits, from the year down to the second.
std::string get_curr_utc_time(const platform::clock& time);
/// "2026-01-15 12:00:00" as those fourteen digits.
std::string parse_php_date(std::string_view text);

}  // namespace quorvane
