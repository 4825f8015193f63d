// The game's own work in a frame while the board is in motion: the update and the building of the draw calls,
// without rasterising. Each iteration plays one shipped level from its first swipe to its end.
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "application.hpp"
#include "drive/driver.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/scratch_dir.hpp"

namespace {

constexpr platform::pixel_size screen{640, 1136};

/// Processor time, so that other work on the machine does not count.
double thread_milliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void time_frames_of_level(platform::headless& host, tools::driver& player, std::vector<double>& times) {
  platform::draw_list list;
  while (player.wait_for_turn() == tools::level_state::players_turn) {
    player.take_turn();
    while (player.level().isBusy() && player.top_popup().empty()) {
      const double start = thread_milliseconds();
      host.frame();
      host.runtime().stage.paint(list, screen);
      times.push_back(thread_milliseconds() - start);
    }
  }
}

void frames_during_cascades(benchmark::State& state) {
  const platform::scratch_dir saves;
  const auto resources = platform::program_folder() / "../share/tessarune/gloamfinch";
  std::vector<double> times;
  int seed = 0;
  for ([[maybe_unused]] auto iteration : state) {
    platform::headless host({.folders = platform::folder_paths::below(saves.path(), resources),
                             .seed = static_cast<std::uint64_t>(++seed)});
    const app::application game(host.runtime());
    host.start();
    tools::driver player(host, game.game(), seed);
    player.start_level(static_cast<int>(state.range(0)), true);
    time_frames_of_level(host, player, times);
  }

  std::ranges::sort(times);
  state.counters["frames"] = static_cast<double>(times.size());
  state.counters["median_ms"] = times.at(times.size() / 2);
  state.counters["p99_ms"] = times.at(times.size() * 99 / 100);
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(frames_during_cascades)
    ->ArgName("level")
    ->Arg(3)
    ->Arg(120)
    ->Arg(200)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
