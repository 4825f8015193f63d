// The sound and music switches as the world map has them, in its drawer and in its settings popup.
#pragma once

#include "context.hpp"

namespace app {

/// Also starts or stops the map's music.
void show_map_switches(const context& game, const quorvane::tui_node& layout);
void change_map_sound(const context& game, const quorvane::tui_node& layout);
void change_map_music(const context& game, const quorvane::tui_node& layout);

}  // namespace app
