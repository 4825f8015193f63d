// The world map, the hub of the game: the trail of levels, and around it the main menu, the lives, the
// points, the settings and the friends. Until level 1 has been won there is no trail, and Play starts that
// level.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "context.hpp"
#include "map/level_trail.hpp"
#include "map/map_avatar.hpp"
#include "map/map_friends.hpp"
#include "map/map_mail.hpp"
#include "settings_controls.hpp"

namespace app {

class scn_map : public platform::scene, public quorvane::event_receiver {
public:
  scn_map(platform::stage& stage, const context& game) : scene(stage), game_(game) {}

  void goBack() override;
  void quorvaneEvent(const quorvane::framework_event& event) override;

  /// Null until level 1 has been won.
  const level_trail* trail() const { return trail_.get(); }
  /// Draws the buttons again after the debug console has unlocked their levels.
  void backdoor_unlock_all_levels();

  // The title banner, as the map has it and as a popup over the map would.
  void show_scene_banner() { show_banner(true); }
  void show_pop_banner() { show_banner(false); }
  void hide_scene_banner();
  void hide_pop_banner() { hide_scene_banner(); }
  void hide_scene_banner_on_create();

private:
  void on_create(const platform::scene_event& event) override;
  void on_will_enter(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_exit() override;
  void on_overlay_ended(const std::string& popup) override;

  // scn_map.cpp
  void load_map(const preload_request* request);
  void bounce_connect_button();
  void initMap();
  /// Brings the avatar to the current level: at once, or with the show after a win.
  void man_goto_level(bool animate, bool open_start);
  void set_mainmenu();
  void show_banner(bool for_map);

  // map_controls.cpp
  void on_press(std::string_view id);
  void play();
  void level_tapped_func(int level, bool silent);
  void open_level_start(int level);
  void change_settings();

  // map_social.cpp
  void show_connection(bool connected);
  void update_friends_and_mail(std::function<void()> on_done = {});
  void on_social_event(const quorvane::facebook_event& event);
  void offer_logout();
  void show_send_lives();

  const context& game_;
  quorvane::tui_node layout_;
  settings_drawer drawer_;
  std::unique_ptr<level_trail> trail_;
  std::unique_ptr<map_avatar> avatar_;
  std::unique_ptr<map_friends> friends_;
  std::unique_ptr<map_mail> mail_;

  map_entry_params entry_;
  bool shown_mainmenu_ = false;
  /// A level-start popup is open or about to open.
  bool showing_pop_ = false;
  bool cannot_tap_level_ = false;
  bool showing_sendlives_ = false;
  /// A friend's link has opened the app: the inbox comes up when it resumes.
  bool opened_by_link_ = false;
};

}  // namespace app
