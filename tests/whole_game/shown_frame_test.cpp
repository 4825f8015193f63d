// The window draws each frame only where it differs from the one before, into a kept frame: its back buffer
// where EGL promises to keep that through a swap, and else a texture of its own that is copied in. On a short
// tour in a real window on an X server, what the server shows after each swap must equal the whole frame
// drawn anew, to the pixel.
#include <cstdlib>
#include <optional>
#include <variant>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game_support/game_rig.hpp"
#include "map/scn_map.hpp"
#include "screen_names.hpp"
#include "support/shown_frame_check.hpp"
#include "support/x_server.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;

/// Half the phone's size, for a whole frame that costs a quarter as much to check, between black bars.
constexpr float scale = 0.5F;
constexpr platform::pixel_size window_size{336, 584};
constexpr platform::pixel_size screen_size{400, 640};
constexpr int reached_level = 30;
constexpr int cascade_level = 25;

struct way_of_drawing {
  std::string name;
  /// GLX cannot keep the back buffer, and so the window keeps a texture of its own, as where EGL is lacking.
  bool on_glx = false;
};

void PrintTo(const way_of_drawing& way, std::ostream* out) {
  *out << way.name;
}

/// A window on an X server of its own, opened as the game opens its own.
class shown_frame : public testing::TestWithParam<way_of_drawing> {
protected:
  shown_frame() : window_(open_window(server_, GetParam().on_glx)) {
    fmt::print("The kept frame is {}.\n", window_.renderer().keeps_back_buffer()
                                              ? "the window's back buffer, which EGL keeps"
                                              : "a texture of its own, copied into the back buffer");
  }

  ~shown_frame() override {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    unsetenv("DISPLAY");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

  platform::sdl_graphics& window() { return window_; }

private:
  static std::unique_ptr<platform::sdl_renderer> open_window(const support::x_server& server, bool on_glx) {
    setenv("DISPLAY", server.display().c_str(), 1);
    // SDL asks the session's bus for an input method. Without a bus libdbus would try to start one, and leak
    // when it cannot.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    // Else SDL would take a SIGTERM, such as one that stops a run of the tests, for a quit that no one hears.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (on_glx) SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    auto made = platform::sdl_renderer::in_window("", window_size);
    made->start();
    return made;
  }

  support::x_server server_{screen_size};
  platform::sdl_graphics window_;
};

/// Of the swaps on the settled board, the one that sets off the most clears in a row as pieces fall, played
/// on a copy of the engine, and how many.
std::pair<game::cell_swap, int> longest_cascade(const game::cls_m3_gamecore& engine) {
  constexpr int most_steps = 1000;
  std::pair<game::cell_swap, int> longest{{}, 0};
  for (const game::move_chance& chance : engine.move_chances()) {
    game::cls_m3_gamecore copy = engine;
    if (!copy.move(chance.from, chance.to)) continue;
    copy.clear_ani_data();
    int clears = 0;
    for (int step = 0; step < most_steps && copy.need_check() && copy.check(true); ++step) {
      const game::ani_record* record = copy.get_ani_data();
      clears += record && std::holds_alternative<game::clear_record>(record->params) ? 1 : 0;
      copy.clear_ani_data();
    }
    if (clears > longest.second) longest = {{chance.from, chance.to}, clears};
  }
  return longest;
}

void report(const support::shown_frame_check& check) {
  for (const auto& fault : check.faults()) {
    ADD_FAILURE() << fmt::format("{}, frame {}: {} pixels differ, the first at {}, {}", fault.stop,
                                 fault.frame, fault.pixels, fault.at.x, fault.at.y);
  }
  fmt::print("{} frames shown whole, {} in regions, {} not drawn\n", check.whole_frames, check.partial_frames,
             check.still_frames);
}

TEST_P(shown_frame, equals_the_whole_frame_drawn_anew_after_every_swap_of_a_tour) {
  support::game_rig rig({.platform = {.graphics = &window()}});
  tools::driver& player = rig.player();
  player.reach_level(reached_level);
  player.wait(2500ms);
  player.wait_for_scene(app::scene_name::map);

  support::shown_frame_check check(rig.host(), window(), scale);
  check.stop = "the full map";
  player.tap("btn_play");
  player.wait(1s);
  check.stop = "scrolling the map";
  dynamic_cast<app::scn_map&>(*rig.game().runtime.scenes.current()).trail()->view().scroll_to_level(1, 2s);
  player.wait(2s);
  check.stop = "a level's popup";
  rig.game().shell.show_popup(app::popup_name::level_start, app::level_start_params{reached_level});
  player.wait_for_popup(app::popup_name::level_start);
  check.stop = "closing the popup";
  player.back();
  player.wait_for_no_popup();
  check.stop = "entering a level";
  player.start_level(cascade_level);
  ASSERT_EQ(player.wait_for_turn(), tools::level_state::players_turn);
  check.stop = "a cascade";
  const auto [swap, clears] = longest_cascade(player.level().engine());
  ASSERT_GE(clears, 2) << "no swap of the level sets off a cascade";
  fmt::print("The swap sets off {} clears in a row.\n", clears);
  player.swipe(swap.from, swap.to);
  player.wait_for_turn();

  report(check);
  EXPECT_GT(check.whole_frames, 0);
  EXPECT_GT(check.partial_frames, check.whole_frames) << "most frames change in small parts";
}

TEST_P(shown_frame, that_misses_a_changed_region_is_caught) {
  support::game_rig rig({.platform = {.graphics = &window()}});
  support::shown_frame_check check(rig.host(), window(), scale);
  rig->wait(2s);
  report(check);
  ASSERT_TRUE(check.faults().empty());
  ASSERT_GT(check.partial_frames, 0);

  check.drop_a_region = true;
  rig->wait(1s);
  EXPECT_FALSE(check.drop_a_region);
  ASSERT_FALSE(check.faults().empty());
  const auto& caught = check.faults().front();
  fmt::print("Caught in frame {}: {} pixels differ, the first at {}, {}\n", caught.frame, caught.pixels,
             caught.at.x, caught.at.y);
  EXPECT_EQ(caught.frame, check.dropped_in) << "in the frame that missed it";

  // A frame of one region that is left out is still drawn and shown, over the last.
  const std::size_t faults = check.faults().size();
  check.drop_a_region = true;
  check.of_regions = 1;
  rig.player().start_level(1);
  rig.player().wait_for_turn();
  EXPECT_FALSE(check.drop_a_region);
  ASSERT_GT(check.faults().size(), faults);
  const auto& missed = check.faults()[faults];
  fmt::print("Caught in frame {}: {} pixels differ, the first at {}, {}\n", missed.frame, missed.pixels,
             missed.at.x, missed.at.y);
  EXPECT_EQ(missed.frame, check.dropped_in) << "the frame that missed its only region";
}

INSTANTIATE_TEST_SUITE_P(ways, shown_frame,
                         testing::Values(way_of_drawing{"as_the_game_chooses"},
                                         way_of_drawing{"on_glx", true}),
                         [](const auto& way) { return way.param.name; });

}  // namespace
}  // namespace whole_game
