/*
 * Starts the framework alone, or the whole game, on save files made from the fuzz input. Both
 * targets create a rig that is not yet started, let write_saves put the files in place, and only
 * then start it, so that start-up reads them. They then play through levels, popups and purchases
 * to use the loaded values, and finally throw again what was logged as an exception.
 */
#include <array>

#include "fuzz/targets/target.hpp"
#include "game_support/game_rig.hpp"
#include "support/framework_rig.hpp"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using platform::folder;
using quorvane::json_value;

struct save_file {
  const char* name;
  folder dir;
  /// The analytics keep their documents as a JSON text within JSON.
  bool is_wrapped = false;
};

constexpr std::array save_files{
    save_file{"app.jsn", folder::documents},
    save_file{"levels.jsn", folder::documents},
    save_file{"settings.jsn", folder::documents},
    save_file{"sys.jsn", folder::caches},
    save_file{"appcfg_apple.jsn", folder::caches},
    save_file{"appparams_apple.jsn", folder::caches},
    save_file{"ads_apple_mobile.jsn", folder::caches},
    save_file{"gta_params.jsn", folder::temporary, true},
    save_file{"gta_log_list", folder::temporary, true},
};

void write_saves(support::rig& rig, std::string_view input) {
  const json_value saves = json_value::parse(input);
  for (const auto& [name, dir, is_wrapped] : save_files) {
    // What is no such object is the content of every file.
    const json_value save = saves.is_object() ? saves[name] : input;
    // A file the input does not name stays absent, so start-up also meets partial sets of saves.
    if (!save.has_value()) continue;
    // Dumping twice makes a JSON text of the document: {"a":1} is written as "{\"a\":1}". A save
    // that is itself a text skips this and is written as its raw bytes, in a wrapped file too.
    const std::string document = is_wrapped ? json_value(save.dump()).dump() : save.dump();
    const auto error =
        platform::write_file(rig.runtime().files.path(name, dir), save.is_text() ? save.text_or() : document);
    if (error) throw std::system_error(error, name);
  }
  // Requests get an empty object at once, so what the targets see depends on the saves and not on
  // a server.
  rig.http.respond = [](const auto&) { return platform::http_response{.status = 200, .body = "{}"}; };
}

}  // namespace

void start_framework_on_saves(std::string_view input) {
  support::framework_rig rig(
      {.platform = {.resources = support::resource_dir("gloamfinch")}, .server = server, .start = false});
  write_saves(rig, input);
  rig.start();
  rig->tracker.init({});
  hurry(rig, 1min);

  rig->levels.level_begin();
  rig->levels.click_hint();
  rig->levels.level_complete(rig->levels.get_current_levelid());
  rig->levels.show_level_end_ad();
  rig.facade().iap_inc_var("point", 10);
  // Spends more than the 10 just added, so the outcome depends on the points the save brought.
  rig.facade().spend_point(20);
  rig.leave_for(1h);
  hurry(rig, 1min);
  rig.quit();
  rethrow_logged_exceptions(rig.error_lines);
}

void start_game_on_saves(std::string_view input) {
  support::game_rig rig({.server = server, .start = false});
  write_saves(rig, input);
  rig.start();
  hurry(rig, 5s, 10);
  // Starting a level comes after the map has appeared; the 5 s before it pass in ten frames of
  // half a second.
  rig->wait_for_scene(app::scene_name::map);
  paint(rig);

  const app::tessarune& shell = rig.game().shell;
  rig->start_level(rig.game().levels.get_current_levelid());
  hurry(rig, 3s);
  for (const auto name : {app::popup_name::get_lives, app::popup_name::buy_item}) {
    shell.show_popup(name);
    hurry(rig, 2s);
    tap_buttons(rig);
  }
  shell.level_failed({});
  hurry(rig, 2s);
  shell.level_clear({.stars = 2, .score = 5000});
  hurry(rig, 3s);
  tap_buttons(rig);
  paint(rig);
  rig.host().suspend();
  rethrow_logged_exceptions(rig.error_lines);
}

}  // namespace fuzz
