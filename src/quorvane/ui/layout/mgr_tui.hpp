// The layout loader: builds trees of display objects from .tui files. Each file is parsed and checked once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signal.hpp"
#include "quorvane/core/core_context.hpp"
#include "quorvane/ui/layout/tui_event.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"

namespace quorvane {

class layout_cache;
class mgr_tui_0;
class mod_bmflabel;

struct tui_options {
  /// The box that the root is laid out in; without them, the content area.
  std::optional<float> root_parent_width;
  std::optional<float> root_parent_height;
  /// The press protection of the buttons that have none of their own.
  std::optional<platform::milliseconds> protectedms;
  /// How far a breathing button swells.
  float breath_time = 1.04F;
  /// Starts the auto-play sequence with this loop count.
  std::optional<int> auto_play;
  /// Places the root at (0, 0).
  bool root_no_pos = false;
};

class mgr_tui {
public:
  explicit mgr_tui(const core_context& core);
  ~mgr_tui();

  /// A button of a current-format layout was released or cancelled, whether or not its listener hears of it.
  platform::signal<const tui_event&> button_released;

  /// Builds the layout as the topmost child of `parent`. The path is a resource name, such as
  /// "ccb/pop_rate.tui". Empty, after an error line, when the file cannot be read; empty too when the parent
  /// is no group or is gone. A faulty node gives an error line, and the rest of the tree is built.
  tui_node loadtui(const tui_node& parent, std::string_view path, tui_listener listener = {},
                   const tui_options& options = {});

  /// Parses the bitmap fonts ahead of their first use.
  void preloadBMFFont(const std::vector<std::string>& font_files);

  const core_context& core() const { return core_; }
  mod_bmflabel& bmflabel() const { return *bmflabel_; }
  mgr_tui_0& legacy() const { return *legacy_; }
  layout_cache& documents() const { return *documents_; }

private:
  const core_context& core_;
  std::unique_ptr<layout_cache> documents_;
  std::unique_ptr<mod_bmflabel> bmflabel_;
  std::unique_ptr<mgr_tui_0> legacy_;
};

}  // namespace quorvane
