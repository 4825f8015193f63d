// The map's visit, from loading to leaving.
#include "map/scn_map.hpp"

#include "map/map_switches.hpp"
#include "mod_game_utils.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using quorvane::track;
using quorvane::tui_node;

/// The name that the lives service knows the map's labels by.
constexpr const char* lives_labels = "scn_map";

}  // namespace

void scn_map::on_create(const platform::scene_event& event) {
  layout_ =
      game_.tui.loadtui(view(), "ccb/map/scn_map.tui",
                        quorvane::on_release([this](auto id) { on_press(id); }), {.protectedms = 800ms});
  // The button bounces only in a layout that has a sequence of this name.
  if (layout_.getSequenceId("loop")) bounce_connect_button();
  mod_game_utils::set_version_corner(game_, layout_);
  for (const char* id : {"spr_banner_mask", "btn_settings_mask", "grp_mainmenu", "msk_mask"}) {
    layout_.tui_all(id).swallow_input();
  }
  layout_.tui_all("btn_fbconnect").play_breath();
  drawer_.attach(layout_.tui_all("itm_settings"), [this] { change_settings(); });
  if (platform::group* corner = layout_.tui_all("lay_morecorner").as_group()) {
    game_.facade.ad_set_morecorner(*this, true, "map", {.parent = corner});
  }

  // The trail and the avatar come first, because the friends are built on both. Either may still
  // be null afterwards, when level 1 has not been won.
  load_map(event.params_as<preload_request>());
  friends_ = std::make_unique<map_friends>(game_, trail(), avatar_.get());
  mail_ = std::make_unique<map_mail>(game_, layout_);
}

// Builds the trail and the avatar, or neither. A preload request is answered in both cases: at
// once when there is no trail to wait for, else when the trail reports that it has loaded.
void scn_map::load_map(const preload_request* request) {
  platform::group* holder = layout_.tui_all("lay_mapview").as_group();
  if (!holder || !game_.levels.get_level_clear(1)) {
    if (request) game_.shell.enter_preloaded(*this, *request);
    return;
  }

  game_.res.load_imagelist("map", life());
  level_trail::listeners listening{.on_tap = [this](int level) { level_tapped_func(level, false); }};
  if (request) {
    // The request is copied into the callback, which may run after the event that holds the
    // original is gone.
    listening.on_loaded = [this, request = *request] {
      // Set before the scene enters, as on_will_enter() and on_enter() read the current level.
      game_.levels.set_current_levelid(find_frontier(game_.levels));
      game_.shell.enter_preloaded(*this, request);
    };
  }
  trail_ = std::make_unique<level_trail>(game_, *holder, std::move(listening));
  // The avatar is made from the trail, so the trail must exist first. It is also declared first in
  // the class, so it is destroyed after the avatar.
  avatar_ = std::make_unique<map_avatar>(game_, *trail_, layout_.tui_all("msk_mask"));
}

void scn_map::bounce_connect_button() {
  const tui_node button = layout_.tui_all("btn_facebook");
  const platform::point rest = button.position();
  quorvane::c_timeline bounce(*this);
  // The button rises 12 while it is drawn out tall, sinks 5 below its place while squashed, and
  // comes back to rest.
  bounce.add_obj_ani(button,
                     {track::y({{0ms, rest.y}, {334ms, rest.y - 12}, {900ms, rest.y + 5}, {1333ms, rest.y}}),
                      track::scale({{0ms, 1}, {334ms, {0.9, 1.1}}, {900ms, {1.1, 0.9}}, {1333ms, 1}})});
  // The movement ends at 1333 ms, which leaves a pause of 267 ms before each repeat.
  bounce.set_length(1600ms);
  bounce.play(quorvane::forever);
}

void scn_map::on_will_enter(const platform::scene_event& event) {
  entry_ = record_of<map_entry_params>(event);
  shown_mainmenu_ = entry_.shown_mainmenu;
  show_connection(game_.facebook.is_connected());
  show_map_switches(game_, layout_);
  // Before level 1 is won there is no avatar either, and the steps below need one.
  if (!trail_) return;

  if (entry_.show_anim) {
    // After a win the avatar is only prepared here, and on_enter() starts the show. Without a
    // given level it takes the one before the current: with 8 as the current level, prepare_show()
    // gets 7.
    avatar_->prepare_show(entry_.level.value_or(game_.levels.get_current_levelid() - 1));
  } else {
    initMap();
  }
  update_friends_and_mail();
  // Registered under a name, which on_exit() uses again, without labels.
  game_.lives.set_lives_count_and_time_label(lives_labels, life(),
                                             mod_game_utils::label_of(layout_, "lbl_live"),
                                             mod_game_utils::label_of(layout_, "lbl_live_time"));
  layout_.set_child_visible("btn_get_lives", !game_.lives.is_lives_full());
  mod_game_utils::show_points(game_, layout_);
  set_mainmenu();
  trail_->view().play_anim();
}

void scn_map::on_enter(const platform::scene_event& /*event*/) {
  if (!trail_) return;
  // The show starts from the scroll's callback, so the current level has been scrolled to by then.
  // Without a show, initMap() has already placed the avatar.
  trail_->view().scroll_to_level(game_.levels.get_current_levelid(), 400ms, [this] {
    if (entry_.show_anim) man_goto_level(true, entry_.show_level_start);
  });
}

void scn_map::on_exit() {
  game_.lives.set_lives_count_and_time_label(lives_labels);
  friends_->stop();
  mail_->stop();
}

void scn_map::on_overlay_ended(const std::string& popup) {
  // The settings popup has these switches too, so the map's own are drawn again when it ends.
  if (popup == popup_name::settings) show_map_switches(game_, layout_);
}

/// Makes the frontier the current level, and stands the avatar on it.
void scn_map::initMap() {
  const int frontier = find_frontier(game_.levels);
  // With the frontier at 5, this goes through levels 1 to 4 and leaves the frontier's own button
  // alone.
  for (int level = 1; level < frontier; ++level) {
    trail_->put_out(level);
    trail_->draw(level);
  }
  // Must come before man_goto_level(), which stands the avatar on the current level.
  game_.levels.set_current_levelid(frontier);
  man_goto_level(false, false);
}

// Without animation open_start has no effect: the start popup can follow only from the end of the
// show.
void scn_map::man_goto_level(bool animate, bool open_start) {
  if (!animate) {
    avatar_->stand_on(game_.levels.get_current_levelid());
    return;
  }
  avatar_->run_show([this, open_start] {
    if (open_start) level_tapped_func(game_.levels.get_current_levelid(), true);
  });
}

void scn_map::set_mainmenu() {
  layout_.set_child_visible("grp_mainmenu", shown_mainmenu_);
  layout_.tui_all("btn_fbconnect").play_breath();
}

void scn_map::backdoor_unlock_all_levels() {
  if (trail_) trail_->draw_all();
}

// An event holds one kind at a time, so at most one branch acts. A point event that failed matches
// none of them and changes nothing.
void scn_map::quorvaneEvent(const quorvane::framework_event& event) {
  if (mod_game_utils::changes_points(event)) {
    mod_game_utils::show_points(game_, layout_);
  } else if (const auto* lives = std::get_if<quorvane::lives_event>(&event)) {
    // The count is asked of the lives service; from the event only the full flag is used.
    layout_.set_child_text("lbl_live", game_.lives.get_lives());
    layout_.set_child_visible("btn_get_lives", !lives->is_full);
  } else if (const auto* social = std::get_if<quorvane::facebook_event>(&event)) {
    on_social_event(*social);
  }
}

// Exactly one of the two pairs, title and button, is visible. They are set before the slide, so a
// banner that is already showing still changes its pair although it does not slide again.
void scn_map::show_banner(bool for_map) {
  const tui_node banner = layout_.tui_all("grp_banner");
  for (const char* id : {"lbl_maptitle", "btn_home"}) banner.set_child_visible(id, for_map);
  for (const char* id : {"lbl_poptitle", "btn_close"}) banner.set_child_visible(id, !for_map);
  mod_game_utils::show_scene_banner(banner);
}

void scn_map::hide_scene_banner() {
  mod_game_utils::hide_scene_banner(layout_.tui_all("grp_banner"));
}

void scn_map::hide_scene_banner_on_create() {
  mod_game_utils::hide_scene_banner_on_create(layout_.tui_all("grp_banner"));
}

}  // namespace app
