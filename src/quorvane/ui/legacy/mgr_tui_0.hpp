// The loader of layout files from before version 3, to which mgr_tui hands them. Their nodes play no
// sequences, and their buttons give no feedback.
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/scroll_view.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"

namespace quorvane {

class mgr_tui_0 {
public:
  explicit mgr_tui_0(mgr_tui& tui) : tui_(tui) {}

  /// When set, makes the scroll views in the platform's place.
  std::function<platform::scroll_view&(platform::group& parent, const platform::scroll_options&)>
      alt_scroll_widget;

  /// As mgr_tui::loadtui(). Of the options only `protectedms` counts.
  tui_node loadtui(const tui_node& parent, std::string_view path, tui_listener listener = {},
                   const tui_options& options = {});
  /// A message in the middle of the screen that fades out and removes itself.
  platform::group& showTip(std::string text) const;

private:
  mgr_tui& tui_;
};

}  // namespace quorvane
