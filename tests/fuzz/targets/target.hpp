// A fuzz target hands bytes to one of the game's readers, and then uses what was read as the game would.
// Refusing the input with an error line is right. Crashing, hanging and throwing are not.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/rig.hpp"

namespace fuzz {

/// Throws when the input has shown a fault.
using target_function = void (*)(std::string_view input);

struct target {
  std::string_view name;
  /// Its kept inputs lie in this folder below cases/.
  std::string_view format;
  target_function run;
};

std::span<const target> targets();

/// An object of saves by file name. A text stands for the file's bytes, anything else for its document.
void start_framework_on_saves(std::string_view input);
void start_game_on_saves(std::string_view input);
void play_level_in_engine(std::string_view input);
void play_level_on_screen(std::string_view input);
void play_tutorial(std::string_view input);
/// In either format.
void play_layout(std::string_view input);
void write_with_font(std::string_view input);
void show_sheet(std::string_view input);
/// The server's reply, with its actions, parameters and ad catalogue.
void take_configuration(std::string_view input);
/// An object of the social network's replies by path, and the score store's reply as "scores".
void take_social_replies(std::string_view input);

// What the targets share

inline constexpr const char* server = "http://maker.test";

/// Empties the list. The game survives an exception in a callback by logging it: such a line is thrown again.
void rethrow_logged_exceptions(std::vector<std::string>& error_lines);

/// Goes as far as the list of triangles, which is where bad numbers end up.
void paint(support::rig& rig);

/// The time passes in a few long frames: most of a short frame's work repeats that of the one before.
void hurry(support::rig& rig, platform::milliseconds time, int frames = 4);

/// Taps the middle of each button that is on the screen now, and answers the alerts that come of it.
void tap_buttons(support::rig& rig);

}  // namespace fuzz
