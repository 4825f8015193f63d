// The sprites of the pieces and obstacles: layouts below ccb/elements/ that idle for as long as they are
// shown.
#pragma once

#include "quorvane/ui/layout/mgr_tui.hpp"

namespace game {

/// Empty for a value that has no picture, such as an empty cell's.
quorvane::tui_node load_element(quorvane::mgr_tui& tui, const quorvane::tui_node& parent,
                                int element_int_value);

/// Starts the sprite's "loop" sequence, unless it runs. It runs beside whatever the sprite plays.
void play_loop_ani(const quorvane::tui_node& sprite, quorvane::timeline_callback callback = {});
void cancel_loop_ani(const quorvane::tui_node& sprite);

/// Where a hive's bee sits. It is a plain group, so that the hive's sequences do not reach the bee's nodes.
quorvane::tui_node perch_of(const quorvane::tui_node& hive);
/// The bee that sits on a hive's sprite, if one does.
quorvane::tui_node bee_of(const quorvane::tui_node& hive);

}  // namespace game
