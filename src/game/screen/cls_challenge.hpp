// The goal panel of the popups: fills a layout's slots with a level's goals and, depending on the popup, with
// their counts, the progress made or what is still missing.
#pragma once

#include <string_view>

#include "game/model/goal_progress.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace app {
struct context;
}

namespace game {

struct challenge_params {
  int level = 0;
  /// A goal that is not listed counts 0.
  collection_map collection_data;
  /// Holds the slots "first", "second", "middle", "third" and "last".
  quorvane::tui_node challenge_view;
};

class cls_challenge {
public:
  cls_challenge(const app::context& context, challenge_params params)
      : context_(context), params_(std::move(params)) {}

  /// For "pop_map_level_start", "pop_level_start", "pop_game_level_failed" or "pop_level_outofmoves".
  void show(std::string_view scn_name) const;

private:
  const app::context& context_;
  challenge_params params_;
};

}  // namespace game
