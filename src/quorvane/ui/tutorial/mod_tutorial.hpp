// The tutorial overlay: darkens a screen but for some holes, shows tips and pointers step by step, and lets
// through only what the step asks for. It lies above the popups, and removes itself after its last step or
// when its screen or its owner is gone: keep a platform::handle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/ui/layout/mgr_tui.hpp"
#include "quorvane/ui/tutorial/tutorial_steps.hpp"

namespace quorvane {

/// A rectangle on the screen, by its centre.
struct anchor_record {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  float anchorX = 0.5F;
  float anchorY = 0.5F;

  platform::point center() const { return {x, y}; }
};

struct tutorial_params {
  /// The screen's layout.
  tui_node root_obj;
  /// Names the files that the masks are kept in.
  int level = 0;
  /// The lifetime of whoever answers the two functions.
  platform::tie owner;
  /// Asked first about every anchor id, when its step is shown.
  std::function<std::optional<anchor_record>(std::string_view anchor_id)> anchor_func;
  /// Carries out an accepted action, after the tutorial has moved on.
  std::function<void(const std::string& cmd, const json_value& cmd_params)> command_func;
};

class mod_tutorial : public platform::group {
public:
  /// Shows the first step of the tutorial file at once.
  static mod_tutorial& start(mgr_tui& tui, const json_value& steps, tutorial_params params);

  mod_tutorial(platform::stage& stage, mgr_tui& tui, std::vector<tutorial_step> steps,
               tutorial_params params);

  /// Until a step number without data is reached.
  bool is_tutorialing() const { return is_running_; }
  /// The overlay keeps nothing that a suspend could lose.
  void sys_resume() {}

  /// Steps count from 1.
  const tutorial_step* get_step_data(int step) const;
  /// The step that waits for the player; null between two steps.
  const tutorial_step* shown_step() const {
    return group_ && !touch_disable_ ? get_step_data(curr_step_) : nullptr;
  }
  /// Where an area of that step lies on the screen.
  platform::rect resolve(const tutorial_area& area) const;
  anchor_record get_anchor_info(std::string_view anchor_id) const;
  tui_node get_anchor_obj(std::string_view anchor_id) const { return params_.root_obj.tui_all(anchor_id); }

  /// Shows that step, or else the current one; ends the tutorial when it has no data.
  void show_step(std::optional<int> step = std::nullopt);
  void do_next_step();
  void click_ok();
  void clear_group();

private:
  /// An action with its rectangles on the screen.
  struct live_action {
    const tutorial_action* action = nullptr;
    platform::rect begin;
    platform::rect end;

    bool is_met_by(const platform::touch_event& touch) const;
  };

  using mask_callback = std::function<void(display_object& mask)>;

  bool is_abandoned() const { return !params_.root_obj || !params_.owner.alive(); }
  void finish();
  void fill_step(const tutorial_step& step, platform::display_object& mask);
  /// Plays the item's sound at every release, and takes its `btn_action` for OK.
  tui_listener ok_listener(const tutorial_item& item);
  tui_node place(const tutorial_item& item, const tui_options& options, tui_listener listener);
  void show_tip(const tutorial_tip& tip);
  std::string_view or_steps_own(std::string_view anchor_id) const;
  bool on_mask_touch(const platform::touch_event& touch);
  void accept(const tutorial_action& action);

  platform::display_object& creat_mask_snap(const tutorial_mask& mask);
  void creat_mask_snap2(const tutorial_mask& mask, const mask_callback& on_ready);
  void save_snap(const display_object& snapshot, const std::string& file, std::function<void()> on_saved);
  /// Null when there is no such file, or it was made for a screen of another size.
  display_object* show_saved_mask(const std::string& file);

  mgr_tui& tui_;
  std::vector<tutorial_step> t_data_;
  tutorial_params params_;
  int curr_step_ = 1;
  bool is_running_ = true;
  bool touch_disable_ = false;
  tui_node mast_rect_;
  /// The layer of the step that is shown; empty between two steps.
  platform::handle<group> group_;
  std::vector<live_action> actions_rt_;
  const tutorial_action* already_action_ = nullptr;
  /// Ends when the step is left.
  platform::lifetime step_life_;
};

}  // namespace quorvane
