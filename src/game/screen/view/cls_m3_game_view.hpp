// One level on the screen: the board and the HUD. It turns touches into actions and plays the rules engine's
// records; whether an action counts is the controller's to say.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/screen/game_action.hpp"
#include "game/screen/hud/game_hud.hpp"
#include "game/screen/view/board_sprites.hpp"
#include "quorvane/ui/tutorial/mod_tutorial.hpp"

namespace game {

class cls_m3_game_ani;

/// Darkens all of the screen that lies below the group, and keeps touches from it.
quorvane::tui_node add_dimmer(const quorvane::tui_node& group);

class cls_m3_game_view : public platform::group {
public:
  /// The board waits above the screen for a moment and then slides in.
  cls_m3_game_view(platform::stage& stage, const app::context& context, game_params params,
                   const board_snapshot& snapshot);
  ~cls_m3_game_view() override;

  platform::signal<const game_action&> onGameAction;

  board_sprites& board() const { return grp_board_; }
  game_hud& hud() { return hud_; }

  /// Cancels the record that is playing, whose callback then never comes.
  void playani(const ani_record* record, std::function<void()> callback);

  /// The pieces of that swap pulse every few seconds. `at_once` skips the first rest.
  void hint_ani(const std::optional<move_chance>& chance, bool at_once = false);
  void hint_ani_cancel();
  /// From now on one of these flowers turns now and then.
  void rotate_flower(std::vector<cell> flowers);

  // While the arrow is armed, a touch aims it and moves nothing.
  void use_arrow_1();
  void use_arrow_2();
  bool is_arrow_armed() const { return static_cast<bool>(mask_prop_); }

  quorvane::anchor_record get_tour_grid_anchor(cell at) const;
  quorvane::anchor_record get_tour_challenge_anchor(int slot) const;
  quorvane::anchor_record get_board_bg_anchor() const;

protected:
  void on_removal() override;

private:
  void place_board();
  void touch(const platform::touch_event& event);
  void turn_a_flower();

  const app::context& context_;
  game_params params_;
  board_sprites& grp_board_;
  game_hud hud_;
  std::unique_ptr<cls_m3_game_ani> ani_;
  bool already_moved_and_not_ended_ = false;

  quorvane::c_timeline timeline_hint_;
  std::vector<quorvane::tui_node> hint_sprites_;
  std::vector<cell> rotate_flower_grids_;
  quorvane::c_timeline flower_rotating_;
  quorvane::tui_node mask_prop_;
  quorvane::tui_node item_arrow_info_;
};

}  // namespace game
