// The head-up display: binds the scene layout's goals, moves, match meter, star dial and booster badges to
// the level.
#pragma once

#include <functional>

#include "game/model/cls_m3_gamecore.hpp"
#include "game/screen/game_params.hpp"
#include "game/screen/hud/goal_bar.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"

namespace app {
struct context;
}

namespace game {

enum class star_source { sun, moves };

class game_hud {
public:
  /// Its animations end with the lifetime.
  game_hud(const app::context& context, game_params params, platform::tie life);

  void set_up(const board_snapshot& snapshot);
  /// What a record changes here as it starts to play.
  void follow(const ani_record& record);

  goal_bar& goals() { return goals_; }
  const goal_bar& goals() const { return goals_; }
  void update_moves(int moves) const { params_.lbl_moves.setText(moves); }
  void update_boost_count_and_visible() const;
  /// Without a value the meter jumps to empty.
  void update_meter(std::optional<int> value);
  /// The callback comes when the dial has turned, unless another update takes over first.
  void update_stars_and_score(stars_and_score result = {}, std::function<void()> callback = {});

  /// Plays a sequence of the scene's layout beside any others. Empty when there is none of that name.
  quorvane::c_timeline play_ccb_ani(std::string_view name, int loops = 1,
                                    quorvane::timeline_callback done = {}) const;

  const quorvane::tui_node& get_moves_warnning_grp() const { return params_.grp_moves_warnning; }
  const quorvane::tui_node& top_group() const { return params_.grp_game_top; }
  /// On the screen.
  platform::point get_send_star_pos(star_source kind) const;

private:
  quorvane::tui_node node(std::string_view id) const { return params_.tuiScene.tui_all(id); }
  quorvane::c_timeline new_timeline() const;
  void warn_of_few_moves(bool are_few);
  void award_star(const quorvane::tui_node& star) const;

  const app::context& context_;
  game_params params_;
  platform::tie life_;
  goal_bar goals_;
  bool has_meter_mask_ = false;
  quorvane::c_timeline timeline_update_meter_;
  quorvane::c_timeline timeline_update_stars_;
  quorvane::c_timeline timeline_moves_warnning_;
};

}  // namespace game
