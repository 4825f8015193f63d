// How long and how far the player has played, as analytics and the ads' rules ask for it.
#pragma once

#include <cstdint>

#include "platform/clock.hpp"
#include "quorvane/core/mod_data.hpp"

namespace quorvane {

class play_stats {
public:
  play_stats(const mod_data& data, const platform::clock& time) : data_(data), clock_(time) {}

  /// All the time that the app has been in the foreground.
  std::int64_t get_play_seconds() const;
  /// The highest level completed, or 0.
  int get_max_level() const;

private:
  const mod_data& data_;
  const platform::clock& clock_;
};

}  // namespace quorvane
