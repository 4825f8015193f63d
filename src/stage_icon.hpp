// The badge of a level's stage, on the popups that end a level: its layout node `grp_stage` shows the stage's
// title in `lbl_stage`, and pops in as the popup opens.
#pragma once

#include "common/transitionSP.hpp"
#include "context.hpp"

namespace app {

class stage_icon {
public:
  stage_icon() = default;
  /// Nothing when the layout has no badge.
  stage_icon(const context& game, const quorvane::tui_node& layout, int level);

  const quorvane::tui_node& icon() const { return icon_; }
  /// The chain that pops the badge in. It ends with the badge.
  const common::transitionSP::chain& pop_in() const { return pop_in_; }

private:
  quorvane::tui_node icon_;
  common::transitionSP::chain pop_in_;
};

}  // namespace app
