// The controller of one level, and the only place where the rules engine and the board view meet. It asks the
// engine for one step, has the view play it, and asks again until the board has settled. While it is busy,
// the screen takes no input.
#pragma once

#include <optional>
#include <string>

#include "entry_records.hpp"
#include "game/info_game.hpp"
#include "game/screen/view/cls_m3_game_view.hpp"

namespace game {

struct move_statistics {
  /// Swipes, also those that the rules refused.
  int total_moves = 0;
  int valid_moves = 0;
};

class cls_game {
public:
  /// Builds the level's board and starts the way to its first move.
  cls_game(const app::context& context, game_params params, const level_obj& leveldata);
  /// Takes the level off the screen, and ends all that was under way in it.
  void remove();

  bool isBusy() const { return is_busy_; }
  bool is_tutorialing() const { return tutorial_ && tutorial_->is_tutorialing(); }
  quorvane::mod_tutorial* tutorial() const { return tutorial_.get(); }
  const cls_m3_gamecore& engine() const { return obj_m3_gamecore_; }
  cls_m3_game_view& view() const { return obj_game_view_; }

  void onGameAction(const game_action& action);
  // The scene has spent the booster.
  void use_boost_arrow();
  void use_boost_enchanter();
  void show_hint();
  void click_quit() const;

  move_statistics get_statistics_moves() const { return {total_moves_, get_level_try_num()}; }
  int get_level_try_num() const { return obj_m3_gamecore_.valid_moves(); }
  /// 0 until the level is won.
  int get_level_score_num() const { return curr_score_; }
  double get_level_difficult_num() const { return get_fortune(); }
  static std::string get_level_answer() { return {}; }
  int get_game_stars() const { return obj_m3_gamecore_.get_levelstars_and_score(false).stars; }
  /// Once the rules have declared the level won: the win as it stands, which the bonus may still raise.
  std::optional<app::level_result> win_so_far() const;
  double get_fortune() const { return obj_m3_gamecore_.fortune(); }
  void set_fortune(double fortune) { obj_m3_gamecore_.set_fortune(fortune); }

  /// Kept for whoever wants it: the game itself does not read it.
  bool is_playing = false;

private:
  void show_background(const std::string& bg) const;
  void show_pop_level_start();
  void show_tutorial();
  std::optional<quorvane::anchor_record> tutorial_anchor(std::string_view anchor_id) const;

  void game_action_move(const move_action& move);
  void fire_arrow(cell target);
  void hide_settings(bool hidden) const;

  void call_check();
  void deal_ani();
  void ani_callback();
  void show_outofmoves();
  void finish_won_level();
  app::level_result result_with_moves_left() const;

  const app::context& context_;
  game_params params_;
  cls_m3_gamecore obj_m3_gamecore_;
  cls_m3_game_view& obj_game_view_;
  platform::handle<quorvane::mod_tutorial> tutorial_;
  /// The enchanter's dimmer.
  quorvane::tui_node mask_prop_;
  bool is_busy_ = true;
  int total_moves_ = 0;
  int curr_score_ = 0;
  platform::lifetime life_;
};

}  // namespace game
