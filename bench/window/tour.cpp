// A tour of the game's scenes and popups in a real window, with sound and with saves on the disk of the build
// folder. It prints how long the frames of each stop took. An argument names the edition.
#include "drive/tour.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "application.hpp"
#include "config.hpp"
#include "frame_meter.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/sdl_audio.hpp"

namespace {

void run_tour(const std::string& edition) {
  const auto build = platform::program_folder().parent_path();
  const auto saves = build / "tour-saves";
  std::filesystem::remove_all(saves);

  platform::sdl_graphics window(platform::sdl_renderer::in_window("Tour", {640, 1136}));
  const auto audio = platform::open_audio();
  for (const auto visit : {&tools::tour::as_a_new_player, &tools::tour::with_every_level_reached}) {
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
    (stops.*visit)();
    meter.print_table();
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
