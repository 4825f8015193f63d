// The game shell: what the play screen, the map and the popups around them use to reach each other. It opens
// scenes and popups by name only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "entry_records.hpp"
#include "game_scene.hpp"
#include "platform/signal.hpp"
#include "quorvane/services/analytics/mgr_gta.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"
#include "screen_names.hpp"

namespace app {

struct context;

class tessarune {
public:
  explicit tessarune(const context& game) : game_(game) {}

  /// The global listeners of the shell's event.
  platform::signal<const shell_event&> tessaruneEvent;

  // Switches of the debug console; they last until the next start.
  bool show_congratulation = false;
  bool show_whitch_level = false;
  bool show_dbg = false;

  /// Names the game folder, whose resources win over the common ones.
  void init();

  const std::string& game_path() const { return game_path_; }
  /// "scn_game" gives "game.scn_game".
  std::string in_game_folder(std::string_view name) const;
  std::string game_scene_name() const { return in_game_folder("scn_game"); }
  /// Null while another scene is current.
  game_scene* current_game_scene() const;

  // Getting about

  /// Enters the scene, by way of the loading scene where the edition uses it.
  void travel_to(std::string_view scene, platform::scene_options options) const;
  void travel_to_map(const map_entry_params& entry) const;
  void travel_to_level(const game_entry_params& entry) const;
  /// Enters the scene at once.
  void jump_to(std::string_view scene, std::any params = {}) const;
  /// For a scene that was loaded ahead and is ready: it is entered 100 ms later.
  void enter_preloaded(const platform::scene& scene, const preload_request& request) const;

  /// The options of the game's popups: modal, and dropping in from the top.
  quorvane::popup_options popup_defaults(std::any params = {}) const;
  void show_popup(std::string_view name, std::any params = {}) const;
  /// The same without the drop: the popup's layout brings its own entrance.
  void show_popup_at_once(std::string_view name, std::any params) const;
  /// The same, keeping banner and interstitial away while it is open.
  void show_popup_without_ads(std::string_view name, std::any params = {}) const;

  // The course of a level. Without a level number these mean the current one.

  void dispatch_event_to_all_scene_and_popup(const shell_event& event) const;
  void load_level() const;
  void level_clear(level_result result, std::optional<int> level = std::nullopt) const;
  /// Puts a win in the saves: the clear and its stars, the best score, a life given back, the luck and the
  /// social progress. Booked again within the same play, only a better result is stored: the life, the luck
  /// and the progress come once. True when the level was cleared before this play.
  bool book_win(const level_result& result) const;
  void level_failed(fail_data failure, std::optional<int> level = std::nullopt) const;
  void clicked_paused_button(game::collection_map collection_data = {}) const;
  void clicked_resume_button(quorvane::dlgScene* popup = nullptr) const;
  void clicked_restart_button(quorvane::dlgScene* popup = nullptr) const;
  /// Records for analytics how the level on the screen has ended.
  void track_level_end(quorvane::level_outcome outcome) const;
  std::string get_level_title(std::string_view extra = {}) const;

  // Hints

  void clicked_hint_button() const;
  int get_hint() const;
  void set_hint(int count) const;

private:
  const context& game_;
  std::string game_path_ = "game";
  platform::lifetime life_;
};

}  // namespace app
