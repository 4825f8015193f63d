// How long the board's animations take, in each edition.
#pragma once

#include <chrono>
#include <string_view>

namespace game {

struct ani_timing {
  using ms = std::chrono::milliseconds;

  ms down_step_time{100};  ///< One cell of a fall.
  ms collect_fly_time{300};
  ms collect_ex_time{100};    ///< The swelling before a goal flight.
  ms collect_follow_time{0};  ///< Added to a flight for each earlier one of its kind in the record.
  ms clear_step_time{200};
  ms move_step_time{200};
  ms wave_grid_time{150};  ///< A wave's way from one cell to the next.
  ms each_grow_time{1500};
  ms block_ani_time{1000};
  ms bubble_collection_time{1000};
  ms pool_time{1000};
  ms merge_time{500};
  ms merge_boom_time{667};
  ms net_break_time{667};
  ms mud_boom_time{1000};
  ms multiple_element_time{500};
  ms multiplier_time{500};
  ms fly_to_jar_top_time{600};
  ms drop_to_jar_time{334};
  ms open_jar_time{667};
  ms close_jar_time{367};
  ms bee_play_time_start{700};
  ms bee_play_time_end{534};
  ms bee_play_wait_time{500};
  ms bee_fly_speed{100};  ///< For each cell of distance.
  ms mud_restore_time{500};
  ms weed_restore_time{1000};
  ms show_impossible_time{1000};
  ms success_autoplay_time{2500};
  ms light_grid_time{500};  ///< The enchanter's way from one column to the next.
  ms enchanter_time{4000};
  ms arrow_time{1000};
  ms arrow_wait_time{334};

  /// Bees, weeds and bomb stars are seen on their way across the board. Otherwise they appear where they go.
  bool things_travel = false;
};

/// Gloamfinch's serves for any name but "tarnwhistle".
const ani_timing& timing_of(std::string_view gametype);

}  // namespace game
