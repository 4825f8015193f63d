// The lives: one is spent on starting a level, and they come back one at a time, also while the app is
// closed. Every change is announced with the framework event.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "quorvane/core/core_context.hpp"
#include "quorvane/core/mod_notification.hpp"

namespace quorvane {

class mgr_lives {
public:
  /// Shows a text.
  using label = std::function<void(const std::string&)>;

  mgr_lives(const core_context& core, mod_notification& notifications)
      : core_(core), notifications_(notifications) {}

  void init();

  int get_lives() const { return lives_; }
  bool is_lives_full() const { return lives_ >= lives_max_; }
  std::int64_t get_curr_seconds_from_1970() const { return core_.runtime.clock.epoch_seconds(); }

  /// False when there is none left.
  bool consume_lives();
  /// That many, or all that are missing. False when they were full.
  bool add_lives(std::optional<int> count = std::nullopt);

  /// Keeps a scene's labels up to date, at once and then every second, until the lifetime ends or the scene
  /// registers no label at all. The wait reads "02:05", or "Full".
  void set_lives_count_and_time_label(const std::string& scn_name, platform::tie life = {}, label count = {},
                                      label wait = {});

  /// Until the next start. A period of 0 or less is refused.
  bool backdoor_set_lives_refilltime(std::int64_t seconds);

private:
  struct scene_labels {
    platform::tie life;
    label count;
    label wait;
  };

  /// Counts the lives that have come back, and stores a changed count. True when it had changed.
  bool update();
  void refill();
  void announce_change();
  void refresh(const std::string& scn_name);
  void refresh_all();

  const core_context& core_;
  mod_notification& notifications_;
  int lives_ = 0;
  int lives_max_ = 0;
  /// The instant from which the next life is counted.
  std::int64_t lives_time_ = 0;
  /// Seconds: for one life, and until the next.
  std::optional<std::int64_t> lives_refilltime_;
  std::int64_t lives_time_wait_ = 0;
  /// The count last stored.
  std::optional<int> last_lives_;
  std::map<std::string, scene_labels> labels_;
  platform::lifetime life_;
};

}  // namespace quorvane
