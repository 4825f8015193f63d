// How many swaps a second the rules engine settles in full, records included, on 8 by 8 cells of five
// colours.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/model/cls_m3_gamecore.hpp"

namespace {

using namespace game;

// Serves as the move limit and as both challenge counts, so that the level neither runs out of
// moves nor reaches its goals while swaps are being timed.
constexpr int endless = 1'000'000'000;

level_obj open_board() {
  using namespace mod_grid;
  layout_rows layout(max_board_side, std::vector(max_board_side, ELEMENT_TYPE_RANDOM));
  // The front row alone carries FRAME_FLAG_GEN; the other rows keep the plain random element.
  layout.front().assign(max_board_side, make_int_value(0, FRAME_FLAG_GEN, 0, 0, ELEMENT_TYPE_RANDOM));
  return {.rows = max_board_side,
          .cols = max_board_side,
          .layout_map = layout,
          .moves_limited = endless,
          .challenge = {{11, endless}, {12, endless}},
          .element_types = {11, 12, 13, 14, 15}};
}

std::int64_t settle(cls_m3_gamecore& engine) {
  std::int64_t records = 0;
  while (engine.check(true)) {
    benchmark::DoNotOptimize(engine.get_ani_data());
    ++records;
  }
  return records;
}

void settled_swaps(benchmark::State& state) {
  quorvane::mod_random random(1);
  cls_m3_gamecore engine({.level_data = open_board()}, random);
  // The opening board settles before the clock starts, so its records are not counted as part of a
  // swap.
  settle(engine);

  double records = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto hint = engine.hint_data();
    if (!hint || !engine.move(hint->from, hint->to)) state.SkipWithError("the hint is no legal swap");
    records += static_cast<double>(settle(engine));
  }
  // One iteration is one swap, so items per second reads as swaps per second.
  state.SetItemsProcessed(state.iterations());
  // The sum is divided by the iterations: 30 records over 10 swaps show as 3.
  state.counters["records_per_swap"] = {records, benchmark::Counter::kAvgIterations};
}
BENCHMARK(settled_swaps);

}  // namespace
