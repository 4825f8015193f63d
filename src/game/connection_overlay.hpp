// The sign that shows a connection being made, and then how that went.
#pragma once

#include "quorvane/ui/layout/mgr_tui.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace game {

enum class connection_state { connecting, success, failed };

class connection_overlay : public platform::group {
public:
  /// "Connecting" turns to "failed" after that many passes of its animation.
  connection_overlay(platform::stage& stage, quorvane::mgr_tui& tui, int passes);

  void show(connection_state state);

private:
  void show_mark(connection_state state);

  quorvane::tui_node layout_;
  int passes_;
  bool is_connecting_ = false;
};

}  // namespace game
