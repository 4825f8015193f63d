// A tour of the game's scenes and popups in a real window, with sound and with saves on the disk of the build
// folder. It prints how long the frames of each stop took. An argument names the edition; a second, "scroll",
// keeps to the title and the scroll over the full map.
#include "drive/tour.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "application.hpp"
#include "config.hpp"
#include "frame_meter.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/sdl_audio.hpp"

namespace {

using visit = void (tools::tour::*)();

void run_tour(const std::string& edition, const std::vector<visit>& visits) {
  const auto build = platform::program_folder().parent_path();
  const auto saves = build / "tour-saves";
  std::filesystem::remove_all(saves);

  platform::sdl_graphics window(platform::sdl_renderer::in_window("Tour", {640, 1136}));
  const auto audio = platform::open_audio();
  for (const visit each : visits) {
    platform::headless host(
        {.folders = platform::folder_paths::below(saves, build / "share/tessarune" / edition),
         .graphics = &window,
         .audio = audio.get()});
    const app::application game(host.runtime());
    host.start();
    bench::frame_meter meter(host, window);
    tools::tour stops(host, game.game(), [&](const std::string& stop, const std::function<void()>& steps) {
      meter.measure(stop, steps);
    });
    (stops.*each)();
    meter.print_table();
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string edition = argc > 1 ? argv[1] : std::string(app::config::editions[0].name);
    if (argc > 2 && std::string_view(argv[2]) == "scroll") {
      run_tour(edition, {&tools::tour::over_the_full_map});
    } else {
      run_tour(edition, {&tools::tour::as_a_new_player, &tools::tour::with_every_level_reached});
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tour_bench: {}\n", error.what());
    return 1;
  }
}
