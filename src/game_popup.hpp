// What the game's popups have in common: they pop as they come, ignore presses until they have entered, click
// at each press they accept, answer the back key once and slide out at the bottom.
#pragma once

#include <string_view>

#include "context.hpp"
#include "quorvane/core/framework_event.hpp"
#include "quorvane/ui/popups/dlgScene.hpp"

namespace app {

class game_popup : public quorvane::dlgScene, public quorvane::event_receiver {
public:
  game_popup(platform::stage& stage, const context& game) : dlgScene(stage), game_(game) {}

  void goBack() final;
  void quorvaneEvent(const quorvane::framework_event& /*event*/) override {}
  /// The game scene calls this when the points shop has closed above the popup.
  virtual void function_overlay() {}

protected:
  /// Call it from on_create(). Its controls' presses then arrive at on_press().
  void load_layout(std::string_view path, const quorvane::tui_options& options = {});
  /// From here on neither presses nor the back key count. Closing twice does nothing.
  void close();

  /// A press has ended on a control while presses count, and has clicked.
  virtual void on_press(std::string_view id) = 0;
  /// Whether a press on that control is worth the click sound.
  virtual bool clicks(std::string_view /*id*/) const { return true; }
  /// The back key, while it counts.
  virtual void on_back() { close(); }

  /// Plays "pop".
  void on_will_enter(const platform::scene_event& event) override;
  /// Lets presses count.
  void on_enter(const platform::scene_event& event) override;

  const context& game_;
  quorvane::tui_node layout_;
  /// While this is set, presses do not count.
  bool b_click_disable_ = true;
  bool ignores_back_key_ = false;
};

}  // namespace app
