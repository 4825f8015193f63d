// The goal banner: drops in over the new board, shows the level's goals for a moment and leaves. A tap sends
// it away early.
#pragma once

#include <functional>
#include <string_view>

#include "context.hpp"

namespace game {

struct goal_banner_params {
  int level = 1;
  /// Runs once, when the banner has gone.
  std::function<void()> callback_when_click_go;
};

class pop_level_start : public quorvane::dlgScene {
public:
  static constexpr std::string_view name = "pop_level_start";

  pop_level_start(platform::stage& stage, const app::context& context) : dlgScene(stage), context_(context) {}

protected:
  void on_create(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_destroy() override { layout_.tui_removeSelf(); }

private:
  void leave();

  const app::context& context_;
  goal_banner_params params_;
  quorvane::tui_node layout_;
  quorvane::c_timeline timeline_;
  bool takes_taps_ = false;
};

}  // namespace game
