/*
 * Fills in the stage title on a level's badge and starts the chain of scale steps that pops it in.
 */
#include "stage_icon.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using common::transitionSP::step;

constexpr float unborn = 0.01F;
constexpr float overshoot = 1.2F;

/// It waits unseen while the popup arrives, grows past its size and settles.
std::vector<step> pop_in_steps() {
  // Each time counts from the step before, so the badge settles 100 + 200 + 150 = 450 ms after the
  // start.
  return {{{.time = 0ms, .xScale = unborn, .yScale = unborn}},
          {{.time = 100ms, .xScale = unborn, .yScale = unborn}},
          {{.time = 200ms, .xScale = overshoot, .yScale = overshoot}},
          {{.time = 150ms, .xScale = 1, .yScale = 1}}};
}

}  // namespace

stage_icon::stage_icon(const context& game, const quorvane::tui_node& layout, int level)
    : icon_(layout.tui_all("grp_stage")) {
  // Without a badge, pop_in_ stays a default chain.
  if (!icon_) return;
  icon_.set_child_text("lbl_stage", game.levels.get_stage_name(game.levels.get_stageid(level)));
  pop_in_ = common::transitionSP::to(*icon_, pop_in_steps());
}

}  // namespace app
