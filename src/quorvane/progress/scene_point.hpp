// The points shop: a popup that offers free points for the ads' reward tasks, when there are any.
#pragma once

#include <string_view>

#include "quorvane/progress/mod_point.hpp"

namespace quorvane {

class scene_point : public dlgScene, public event_receiver {
public:
  scene_point(platform::stage& stage, const core_context& core, mgr_tui& tui, mgr_popup& popups,
              const point_shop_signals& signals)
      : dlgScene(stage), core_(core), tui_(tui), popups_(popups), signals_(signals) {}

  void goBack() override;
  void quorvaneEvent(const framework_event& event) override;

private:
  void on_create(const platform::scene_event& event) override;
  tui_node load(const tui_node& parent, std::string_view file, platform::milliseconds protection);
  void add_free_row(const tui_node& rows);
  void on_press(std::string_view id);
  void close();

  const core_context& core_;
  mgr_tui& tui_;
  mgr_popup& popups_;
  const point_shop_signals& signals_;
};

}  // namespace quorvane
