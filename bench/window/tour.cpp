// A tour of the game's scenes and popups in a real window, with sound and with saves on the disk of the build
// folder. It prints how long the frames of each stop took. An argument names the edition.
#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "application.hpp"
#include "config.hpp"
#include "drive/driver.hpp"
#include "frame_meter.hpp"
#include "map/scn_map.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/sdl_audio.hpp"

namespace {

using namespace std::chrono_literals;
namespace popup_name = app::popup_name;
namespace scene_name = app::scene_name;

class tour {
public:
  tour(platform::headless& host, platform::sdl_graphics& window, const app::context& game)
      : game_(game), player_(host, game), meter_(host, window) {}

  void as_a_new_player() {
    first_level();
    player_.reach_level(game_.levels.get_total_level_count());
    meter_.print_table();
  }

  void with_every_level_reached() {
    start();
    full_map();
    popups_of_the_map();
    late_level();
    meter_.print_table();
  }

private:
  void start() {
    player_.wait(platform::headless::frame_time);  // the first frame is a measurement of its own
    meter_.measure("title", [&] { player_.wait(2500ms); });
    meter_.measure("main menu", [&] { enter(scene_name::map); });
  }

  void first_level() {
    start();
    meter_.measure("loading, level 1, tutorial", [&] {
      player_.tap("btn_play");
      player_.wait_for_turn();
      player_.wait(1s);
    });
    meter_.measure("playing level 1, and its win", [&] {
      player_.play_level();
      player_.wait(3s);
    });
    meter_.measure("loading, map, next level's popup", [&] { open(popup_name::level_start, "btn_next"); });
    close();
  }

  void full_map() {
    meter_.measure("full map", [&] {
      player_.tap("btn_play");
      player_.wait(1s);
    });
    meter_.measure("scrolling the map end to end", [&] {
      dynamic_cast<app::scn_map&>(*game_.runtime.scenes.current()).trail()->view().scroll_to_level(1, 15s);
      player_.wait(15s);
    });
  }

  void popups_of_the_map() {
    for (const auto name :
         {popup_name::settings, popup_name::get_lives, popup_name::rate, popup_name::congratulations,
          popup_name::facebook_login, popup_name::facebook_logout, popup_name::facebook_conn_fail,
          popup_name::send_lives, popup_name::message}) {
      meter_.measure(std::string(name), [&] { show(name); });
      close();
    }
    meter_.measure("points shop", [&] { open(quorvane::mod_point::shop_name, "btn_get_gold"); });
    close();
  }

  void late_level() {
    constexpr int level = 120;
    game_.levels.set_current_levelid(level);
    meter_.measure("level's popup", [&] { show(popup_name::level_start, app::level_start_params{level}); });
    meter_.measure("loading, level 120", [&] {
      player_.tap("btn_play");
      player_.wait_for_turn();
    });
    meter_.measure("pause", [&] {
      game_.shell.clicked_paused_button();
      player_.wait_for_popup(popup_name::paused);
    });
    close();
    meter_.measure("booster shop",
                   [&] { show(popup_name::buy_item, app::buy_item_params{game::boost::arrow}); });
    close();
    meter_.measure("quit", [&] {
      player_.back();
      player_.wait(1s);
    });
    close();
    meter_.measure("playing level 120, out of moves", [&] { player_.play_level(tools::random_player); });
    meter_.measure("level lost", [&] { open(popup_name::level_failed, "btn_giveup"); });
    meter_.measure("loading, full map", [&] {
      player_.tap("btn_close");
      enter(scene_name::map);
    });
    meter_.measure("a late win", [&] {
      game_.shell.level_clear({.stars = 3, .score = 100'000}, game_.levels.get_total_level_count());
      player_.wait(3s);
    });
  }

  void enter(std::string_view scene) {
    player_.wait_for_scene(scene);
    player_.wait(400ms);
  }

  void open(std::string_view popup, std::string_view button) {
    player_.tap(button);
    player_.wait_for_popup(popup);
  }

  void show(std::string_view popup, std::any params = {}) {
    game_.shell.show_popup(popup, std::move(params));
    player_.wait(1s);
  }

  void close() {
    player_.back();
    player_.wait_for_no_popup();
  }

  const app::context& game_;
  tools::driver player_;
  bench::frame_meter meter_;
};

void run_tour(const std::string& edition) {
  const auto build = platform::program_folder().parent_path();
  const auto saves = build / "tour-saves";
  std::filesystem::remove_all(saves);

  platform::sdl_graphics window(platform::sdl_renderer::in_window("Tour", {640, 1136}));
  const auto audio = platform::open_audio();
  for (const auto visit : {&tour::as_a_new_player, &tour::with_every_level_reached}) {
    platform::headless host(
        {.folders = platform::folder_paths::below(saves, build / "share/tessarune" / edition),
         .graphics = &window,
         .audio = audio.get()});
    const app::application game(host.runtime());
    host.start();
    (tour(host, window, game.game()).*visit)();
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run_tour(argc > 1 ? argv[1] : std::string(app::config::editions[0].name));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tour_bench: {}\n", error.what());
    return 1;
  }
}
