// The player's luck, which tilts refills towards the goal colours. It rises with failures and long absences,
// and falls when a level is cleared for the first time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "game/model/level_obj.hpp"
#include "platform/display/group.hpp"

namespace quorvane {
class quorvane_private;
}

namespace game {

class mod_fortune {
public:
  explicit mod_fortune(quorvane::quorvane_private& framework) : framework_(framework) {}

  void init();

  double fortune() const { return fortune_; }
  /// The luck to play the level with: none for one that is cleared already.
  double level_start_handle_level_fortune(int level, const fortune_tuning& tuning);
  void level_failed(int level);
  /// Call it before the catalogue records the win.
  void level_clear(int level);
  void on_application_suspend_or_exit() { save(); }

  void log_info() const;
  /// Puts the luck and the hours of absence on the screen, for the rest of the run.
  platform::group& show_debug();

private:
  std::int64_t hours_away() const;
  void add_absence_bonus();
  void change_by(double step);
  void save();

  quorvane::quorvane_private& framework_;
  double fortune_ = 0;
  /// The failures that each level has left which add no luck.
  std::map<int, double> fortune_n_;
  /// Nothing once this launch's absence has been rewarded.
  std::optional<std::int64_t> last_quit_time_;
  /// The length in hours of the first span of absence, and how many spans there are.
  double f_comeback_h_ = 0;
  int f_comeback_max_ = 0;
  /// Of the level started last.
  fortune_tuning tuning_;
  platform::lifetime life_;
};

}  // namespace game
