// The analytics tracker. It keeps a small model of the player, turns whatever is reported into a record for
// the upload queue, and mirrors it to the analytics-events service. Until init() it records nothing.
#pragma once

#include "quorvane/core/mod_qvext.hpp"
#include "quorvane/progress/mgr_level.hpp"
#include "quorvane/services/analytics/gta_names.hpp"
#include "quorvane/services/analytics/gta_params.hpp"
#include "quorvane/services/analytics/gta_uploader.hpp"
#include "quorvane/services/mod_log_event_flurry.hpp"

namespace quorvane {

struct tracker_info {
  /// The points balance.
  std::optional<std::int64_t> coins;
  /// Items that are not named keep their counts.
  item_counts items;
  /// Any other values of the state, by their keys in its file.
  json_value::fields others;
};

enum class level_outcome { out_of_moves = 0, won = 1, quit = 2 };
enum class item_source { unspecified = 1, level_reward = 3, bought = 4 };

class mgr_gta {
public:
  using text = const std::string&;

  mgr_gta(const core_context& core, const mgr_level& levels, mod_log_event_flurry& flurry, mod_qvext& qvext)
      : core_(core), levels_(levels), flurry_(flurry), qvext_(qvext), uploader_(core) {}

  /// The game starts it, with what the player really holds. It sends "install" when that is due, and "open".
  void init(const tracker_info& info);
  void set_info(const tracker_info& info);
  void trackevent(const gta_event& event);

  // What it knows

  const gta_uploader& uploader() const { return uploader_; }
  std::string get_items() const { return items_text(state_.items); }
  std::string get_items_used() const { return items_text(use_items_); }
  std::int64_t get_coins() const { return state_.coins; }
  /// Also adds the session to today's seconds.
  std::int64_t get_curr_play_seconds();
  std::int64_t get_today_play_seconds() const { return state_.curr_time_session_total; }
  std::string get_timezone() const;
  int trackevent_get_cur_level() const { return levels_.get_current_levelid(); }
  /// The highest level reached.
  int trackevent_get_max_level() const;
  void trackevent_set_max_level(int level);
  /// A control of the scene last entered, or of that popup above it, was released. The scene is named as the
  /// scene hooks name it, which is what the screen records say too.
  void trackevent_set_event_from(std::string_view control_id, std::string_view scene,
                                 const std::optional<std::string>& popup);
  /// The last two of those: "scn_map.pop_buy_item.btn_close@scn_map.btn_settings".
  std::string trackevent_get_event_from() const;
  /// The next level keeps the tally of items used.
  void reserve_use_items() { reserve_use_items_ = true; }
  /// The first table given for a kind stays.
  void trackevent_set_desc_table(text kind, const mirror_names& names) {
    params_trans_.try_emplace(kind, names);
  }
  const mirror_names* trackevent_get_desc_table(text kind) const;

  // Sessions and screens

  void trackevent_install(bool is_update);
  void trackevent_open(bool resume);
  void trackevent_close();
  void trackevent_screen_enter(std::string_view scene, std::string_view previous_scene);
  void trackevent_start_click(const std::optional<std::string>& name = {}) {
    trackevent({"start_click", {name}});
  }

  // Levels and items

  void trackevent_level_begin(double difficulty = 0, text answer = {}, bool flag = false);
  void trackevent_level_end(level_outcome result, double difficulty = 0, int trynum = 0,
                            std::int64_t score = 0);
  void trackevent_stage_begin(int stage) { trackevent({"stage_begin", {stage, get_items(), get_coins()}}); }
  /// Sent only the first time.
  void trackevent_stage_end(int stage);
  void trackevent_item_got(text id, int count = 1, item_source method = item_source::unspecified);
  void trackevent_item_use(text id, int count = 1) { trackevent({"item_use", {id, count}}); }
  /// Lowers the tracked points; it makes no record.
  void trackevent_coin_use(int count) { set_info({.coins = get_coins() - count}); }

  // Shops and offers. A click without a button's id is not recorded.

  /// "coins" or "items".
  void trackevent_shop_view(text type) { track_with_origin("shop_view", type); }
  void trackevent_shop_click(std::string_view button) { track_click("shop_click", button); }
  void trackevent_rate_view() { track_with_origin("rate_view"); }
  void trackevent_rate_click(std::string_view button = {}) { track_click("rate_click", button); }
  void trackevent_more_show() { track_with_origin("more_show"); }
  void trackevent_more_click() { track_with_origin("more_click"); }
  void trackevent_task_show() { track_with_origin("task_show"); }
  /// "yes" or "no".
  void trackevent_task_click(text answer) { track_with_origin("task_click", answer); }
  void trackevent_share(text service) { trackevent({"share", {service, trackevent_get_event_from()}}); }

  // Ad networks

  /// Sent only when the type has changed.
  void trackevent_adjust(text type);
  /// The type is "screen", "banner" or "reward".
  void trackevent_ad_view(text type, text provider) { track_ad("ad_view", type, provider); }
  void trackevent_ad_click(text type, text provider) { track_ad("ad_click", type, provider); }

  // Settings

  void trackevent_set(text value) { trackevent({"set", {value}}); }
  void trackevent_set_enter() { trackevent_set("enter"); }
  void trackevent_set_exit() { trackevent_set("exit"); }
  void trackevent_set_music_on() { trackevent_set("music_on"); }
  void trackevent_set_music_off() { trackevent_set("music_off"); }
  void trackevent_set_sound_on() { trackevent_set("sound_on"); }
  /// The server knows it by this spelling.
  void trackevent_set_sound_off() { trackevent_set("soundo_off"); }
  void trackevent_set_notifications_on() { trackevent_set("notifications_on"); }
  void trackevent_set_notifications_off() { trackevent_set("notifications_off"); }
  void trackevent_set_restart() { trackevent_set("restart"); }

  // The social network

  void trackevent_fb_conn_begin() { track_with_origin("fb_conn_begin"); }
  void trackevent_fb_conn_end(bool connected, text user_id = {}, std::size_t friends = 0);
  void trackevent_fb_conn_end_succ(text user_id, std::size_t friends) {
    trackevent_fb_conn_end(true, user_id, friends);
  }
  void trackevent_fb_conn_end_fail() { trackevent_fb_conn_end(false); }
  void trackevent_fb_ask() { track_with_origin("fb_ask"); }
  void trackevent_fb_send() { track_with_origin("fb_send"); }
  void trackevent_fb_invite() { track_with_origin("fb_invite"); }
  void trackevent_fb_disconnect() { track_with_origin("fb_disconnect"); }

private:
  enum class start_kind { usual, install, update };

  void track_with_origin(text kind, const json_value& detail = {});
  void track_click(text kind, std::string_view button);
  void track_ad(text kind, text type, text provider);

  void describe_device();
  start_kind note_version();
  void merge(const tracker_info& info);
  void begin_session() { state_.curr_time_session_start = now(); }
  void on_system(const platform::system_event& event);
  void check_daily_close();
  /// True when the state must be saved.
  bool keep_books(const gta_event& event);
  base_params get_base_params() const;
  void mirror(const gta_event& event);
  void save() const;

  std::int64_t now() const { return core_.runtime.clock.epoch_seconds(); }
  std::string language() const { return core_.runtime.device.language.substr(0, 2); }
  json_value described(const char* key) const;

  const core_context& core_;
  const mgr_level& levels_;
  mod_log_event_flurry& flurry_;
  mod_qvext& qvext_;
  gta_uploader uploader_;
  bool is_started_ = false;
  gta_params state_;
  std::map<std::string, mirror_names> params_trans_;
  /// Since the level began.
  item_counts use_items_;
  bool reserve_use_items_ = false;
  std::string curr_event_from_;
  std::string prev_event_from_;
  /// The minute of the UTC day that the debug console has moved the daily close to.
  std::optional<std::int64_t> test_close_minute_;
  platform::lifetime life_;
};

}  // namespace quorvane
