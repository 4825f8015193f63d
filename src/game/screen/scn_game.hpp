// The scene on which a level is played. It holds the level's controller and answers the controls around the
// board: pause, the settings drawer and the boosters.
#pragma once

#include <memory>

#include "game/screen/cls_game.hpp"
#include "game/screen/intro_gift.hpp"
#include "game_popup.hpp"
#include "settings_controls.hpp"

namespace game {

struct level_statistics {
  move_statistics moves;
  double fortune = 0;
};

class scn_game : public app::game_scene, public quorvane::event_receiver {
public:
  scn_game(platform::stage& stage, const app::context& context)
      : game_scene(stage), context_(context), gift_(context) {}

  /// Null before the level is loaded, after the scene is left, and when the level could not be read.
  cls_game* obj_game() const { return obj_game_.get(); }
  const quorvane::tui_node& layout() const { return game_params_.tuiScene; }

  void goBack() override;
  void quorvaneEvent(const quorvane::framework_event& event) override;
  void sys_suspend() override;
  void sys_resume() override;

  int get_level_try_num() const override { return obj_game_ ? obj_game_->get_level_try_num() : 0; }
  int get_level_score_num() const override { return obj_game_ ? obj_game_->get_level_score_num() : 0; }
  std::optional<double> get_level_difficult_num() const override;
  static std::string get_level_answer() { return cls_game::get_level_answer(); }
  level_statistics get_statistics_data() const;
  int get_game_stars() const { return obj_game_ ? obj_game_->get_game_stars() : 0; }
  /// Reads the controller's playing flag, after setting it when a value is given.
  std::optional<bool> game_playing(std::optional<bool> playing = std::nullopt) const;
  void dbg_button_ctrl() const;

protected:
  void on_create(const platform::scene_event& event) override;
  void on_will_enter(const platform::scene_event& event) override;
  void on_exit() override;
  void on_destroy() override { layout().tui_removeSelf(); }
  void on_overlay_began(const std::string& popup_name) override;
  void on_overlay_ended(const std::string& popup_name) override;

  void load_level() override;
  /// The level goes on beneath the pause popup: nothing in it runs against the clock.
  void set_paused(bool paused) override { is_paused_ = paused; }
  void restart() override;
  void show_hint(bool can_hint) override;

private:
  void remove_controller();
  void give_up_unreadable_level();
  bool is_busy() const { return !obj_game_ || obj_game_->isBusy(); }

  void onTUIEvent(const quorvane::tui_event& event);
  void zoomontouch(const quorvane::tui_event& event) const;
  /// Empty for a control that does nothing.
  std::function<void()> action_of(std::string_view id);
  void leave_for_map();
  void pause();
  void change_settings();
  void use_boost(boost kind);
  void ask_to_quit();

  const app::context& context_;
  game_params game_params_;
  std::unique_ptr<cls_game> obj_game_;
  intro_gift gift_;
  app::settings_drawer settings_;
  bool is_paused_ = false;
  /// This entry has taken a life, which an unreadable level gives back.
  bool spent_life_ = false;
  /// The out-of-moves popup, whose countdown waits while the points shop is open above it.
  platform::handle<app::game_popup> function_overlay_;
};

}  // namespace game
