#include "quorvane/core/play_stats.hpp"

#include <algorithm>

namespace quorvane {

std::int64_t play_stats::get_play_seconds() const {
  const std::int64_t now = clock_.epoch_seconds();
  const std::int64_t start = data_.get(category::sys, "time_session_start").integer().value_or(now);
  // A clock that was set back takes no play time away.
  return data_.get(category::sys, "playseconds").integer().value_or(0) +
         std::max<std::int64_t>(now - start, 0);
}

int play_stats::get_max_level() const {
  return data_.get(category::sys, "max_level").int_or(0);
}

}  // namespace quorvane
