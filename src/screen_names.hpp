// The names that scenes and popups are opened by. Those of the game folder come from
// tessarune::in_game_folder().
#pragma once

#include <string_view>

namespace app::scene_name {

inline constexpr std::string_view title = "scn_mainmenu";
inline constexpr std::string_view loading = "scn_loading";
inline constexpr std::string_view map = "map.scn_map";

}  // namespace app::scene_name

namespace app::popup_name {

inline constexpr std::string_view level_start = "map.pop_map_level_start";
inline constexpr std::string_view level_clear = "pop_game_level_clear";
inline constexpr std::string_view level_failed = "pop_game_level_failed";
inline constexpr std::string_view outofmoves = "pop_level_outofmoves";
inline constexpr std::string_view paused = "pop_paused";
inline constexpr std::string_view settings = "pop_settings";
inline constexpr std::string_view buy_item = "pop_buy_item";
inline constexpr std::string_view get_lives = "pop_get_lives";
inline constexpr std::string_view congratulations = "pop_game_congratulations";
inline constexpr std::string_view rate = "pop_rate";
inline constexpr std::string_view facebook_login = "pop_facebook_login";
inline constexpr std::string_view facebook_logout = "pop_facebook_logout";
inline constexpr std::string_view facebook_conn_fail = "pop_facebook_conn_fail";
inline constexpr std::string_view send_lives = "pop_send_lives";
inline constexpr std::string_view message = "pop_message";
/// For a game that has a hint button. Ours has none, and so no such popup.
inline constexpr std::string_view buy_hint = "pop_game_buyhint";

}  // namespace app::popup_name
