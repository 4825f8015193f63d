// The match-3 game's settings and data: level and tutorial files, star thresholds, boosters and best scores.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/connection_overlay.hpp"
#include "game/model/level_obj.hpp"
#include "game/model/star_thresholds.hpp"
#include "quorvane/core/json_value.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {
class quorvane_private;
}

namespace game {

// NOLINTBEGIN(bugprone-reserved-identifier): two underscores part the screen, the subject and the setting.

/// The same in both editions.
struct game_config {
  /// Coming back from this level, the map asks for a rating.
  int map__pop_rate__level = 21;
  /// The least time between two refreshes of the friends' progress.
  platform::milliseconds map__update_info__time{5000};
  /// Passes of the connection overlay's animation before it gives up.
  int map__wifi__timeout = 15;
  /// What a new player holds.
  int game__boost_arrow__count = 2;
  int game__boost_enchanter__count = 2;
  /// A booster shows once this level is cleared.
  int game__show_arrow_level_split = 19;
  int game__show_enchanter_level_split = 44;
  /// Shows the match meter's count, for debugging.
  bool game__show_star_count = false;
  /// Up to this level there are no end-of-level bombs.
  int game__not_show_boom_until_pass__level = 5;
  bool global__is_use_scn_loading = true;
};

// NOLINTEND(bugprone-reserved-identifier)

enum class boost { arrow, enchanter };

/// "arrow" or "enchanter".
std::string boost_name(boost which);

/// The name of a level's best score in the social score store.
std::string store_key(int level);

struct shown_boosts {
  bool arrow = false;
  bool enchanter = false;
};

class info_game {
public:
  explicit info_game(quorvane::quorvane_private& framework) : framework_(framework) {}

  game_config config;

  void init();

  /// How the game's popups open. Change what differs in the result.
  static quorvane::popup_options get_popup_default_params(std::any params = {});

  // Levels

  /// Nothing, after an error line, when the file is missing or unsound.
  std::optional<level_obj> get_level_data(int level) const;
  /// Nothing when the level has no tutorial.
  quorvane::json_value get_tutorial_data(int level) const;
  static int get_level_steps() { return max_stars; }
  star_thresholds get_level_thresholds(int level) const { return stars_.of_level(level); }
  int get_level_stars(int level, std::int64_t score) const;
  double get_level_rotation(int stars, std::int64_t score, int level) const;

  // Boosters

  int get_boost_count(boost which) const;
  void set_boost_count(boost which, int count);
  /// False when there is none left. The use is recorded for analytics.
  bool use_boost(boost which, int amount = 1);
  shown_boosts is_boost_show() const;

  // Best scores

  /// 0 when there is none.
  std::int64_t get_level_score(int level) const;
  /// Keeps the better score and, unless told not to, brings the social score store into line.
  void set_level_score(int level, std::int64_t score, bool no_sync = false);
  bool is_new_high_score(int level, std::int64_t score) const { return score > get_level_score(level); }
  bool set_new_high_score(int level, std::int64_t score);

  // Each friend gets one life a day

  bool is_already_sent_today(const std::string& user_id) const;
  void record_sent(const std::string& user_id);

  void show_wifi(connection_state state);
  /// Adds a button that writes the whole data store to the debug log.
  void printG();

  // Hooks that neither edition uses
  static void memory_log(std::string_view /*moment*/) {}
  static void upload_score_to_server() {}

private:
  bool differs_from_server(int level) const;
  void push_scores(const quorvane::json_value& entry, int level);

  quorvane::quorvane_private& framework_;
  star_table stars_;
  /// The social score store's values, as last read in this run.
  std::map<std::string, std::int64_t> server_;
  platform::handle<connection_overlay> wifi_;
  platform::lifetime life_;
};

}  // namespace game
