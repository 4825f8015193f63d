/*
 * Writes instants as calendar texts, with format_utc() doing the work for the local and the
 * current time as well. Local time is made by adding the clock's offset to the instant.
 */
#include "quorvane/core/time_utils.hpp"

#include <array>
#include <ctime>

namespace quorvane {

std::int64_t second_of_day(std::int64_t epoch_seconds) {
  // The remainder of a negative instant is negative, hence the second step: -1 becomes 86399.
  return (epoch_seconds % seconds_per_day + seconds_per_day) % seconds_per_day;
}

std::string format_utc(std::int64_t epoch_seconds, const char* pattern) {
  const std::time_t instant = epoch_seconds;
  std::tm calendar{};
  gmtime_r(&instant, &calendar);
  std::array<char, 64> text{};
  // strftime() returns 0 when the text does not fit into the array, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

std::string format_local(const platform::clock& time, const char* pattern) {
  const std::int64_t now = time.epoch_seconds();
  return format_utc(now + time.utc_offset(now).count(), pattern);
}

std::string get_curr_utc_time(const platform::clock& time) {
  return format_utc(time.epoch_seconds(), "%Y%m%d%H%M%S");
}

std::string parse_php_date(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == '-' || c == ':' || c == ' '; });
  return digits;
}

}  // namespace quorvane
