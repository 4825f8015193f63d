// What the board pays for its pieces: building and removing a small cached layout, and a frame of timelines.
#include <benchmark/benchmark.h>

#include "platform/desktop/headless.hpp"
#include "platform/desktop/scratch_dir.hpp"
#include "quorvane/quorvane_private.hpp"

namespace {

using namespace quorvane;
using namespace std::chrono_literals;

// The five are root, shadow, body, piece and eyes. All three pictures use frame "a", the one name
// that the sheet written below defines.
constexpr std::string_view five_nodes = R"({"ver": 3, "type": "group", "id": "root", "children": [
  {"type": "sprite", "id": "shadow", "pos": [0, 6, 1], "anchor": [0.5, 0.5], "image": ["sheet.jsn", "a"]},
  {"type": "group", "id": "body", "children": [
    {"type": "sprite", "id": "piece", "anchor": [0.5, 0.5], "scale": [0.5, 0.5], "image": ["sheet.jsn", "a"]},
    {"type": "animation", "id": "eyes", "anchor": [0.5, 0.5], "image": ["sheet.jsn", "a"]}]}]})";

/// The framework on a folder of its own, which holds the layout and its sheet.
class bench_app {
public:
  // The members are ready before this body runs, so the host can already encode the picture. The
  // files have to be in place before the framework is made on the last line.
  bench_app() {
    folder_.write("resources/res/piece.tui", five_nodes);
    folder_.write(
        "resources/res/sheet.jsn",
        R"({"names": {"a": 1}, "options": {"frames": [{"x": 0, "y": 0, "width": 1, "height": 1}]}})");
    folder_.write("resources/res/sheet.png",
                  host_.runtime().assets.graphics().encode_png({{1, 1}, {0, 0, 0, 0}}));
    std::filesystem::copy(TESSARUNE_ASSETS "/quorvane", resources_ / "quorvane",
                          std::filesystem::copy_options::recursive);
    // Held by pointer so that its construction can wait for the files above; as a plain member it
    // would be built before any of them existed.
    framework_ = std::make_unique<quorvane_private>(host_.runtime());
  }

  platform::headless& host() { return host_; }
  platform::stage& stage() { return host_.runtime().stage; }
  mgr_tui& tui() { return framework_->tui; }

private:
  // The order of these members matters. The paths and the host are built from the folder, and
  // destruction runs backwards: framework, host, then the folder.
  platform::scratch_dir folder_;
  std::filesystem::path resources_ = folder_.path() / "resources";
  platform::headless host_{{.folders = platform::folder_paths::below(folder_.path(), resources_)}};
  std::unique_ptr<quorvane_private> framework_;
};

void build_and_remove_five_nodes(benchmark::State& state) {
  bench_app app;
  // This first load stays outside the timed loop, so the rounds below measure a layout that has
  // been loaded before. Setting a frame by name on the innermost node checks that both the layout
  // and its sheet were read.
  const tui_node eyes = app.tui().loadtui(app.stage().root(), "piece.tui").tui_all("eyes");
  if (!eyes.setFramebyName("a")) state.SkipWithError("the layout did not load whole");
  for ([[maybe_unused]] auto round : state) {
    app.tui().loadtui(app.stage().root(), "piece.tui").tui_removeSelf();
    // Freeing belongs to the measured cost, and doing it each round keeps removed nodes from
    // piling up over the run.
    app.stage().free_removed();
  }
}
BENCHMARK(build_and_remove_five_nodes)->Unit(benchmark::kMicrosecond);

void frame_of_500_timelines(benchmark::State& state) {
  bench_app app;
  // Each group gets one timeline of three tracks, which makes 1500 tracks a frame. The index
  // serves as the y position, so the objects do not share their values.
  for (int i = 0; i < 500; ++i) {
    platform::group& object = app.stage().root().add();
    c_timeline timeline(object);
    timeline.add_obj_ani(
        object,
        {track::position({{0ms, {0, i}}, {400ms, {90, i}, platform::easing::inOutSine}, {900ms, {0, i}}}),
         track::scale({{0ms, 1}, {300ms, 1.2, platform::easing::outBack}, {900ms, 1}}),
         track::alpha({{0ms, 0}, {900ms, 1}})});
    timeline.play(forever);
  }
  for ([[maybe_unused]] auto round : state) app.host().frame();
}
BENCHMARK(frame_of_500_timelines)->Unit(benchmark::kMillisecond);

}  // namespace
