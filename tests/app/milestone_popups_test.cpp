// The popups that the map opens at a milestone: the congratulations at the end of the game.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game_support/shell_rig.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using support::shell_rig;
using testing::Contains;
using testing::Not;

/// The popup's controls, and one more, with no press protection of their own to hide the popup's.
std::string congratulations_with_another_control() {
  std::string buttons;
  for (const auto& [id, y] : {std::pair{"btn_ok", 300}, {"btn_close", 500}, {"btn_more", 700}}) {
    buttons += fmt::format(R"({}{{"type": "button", "id": "{}", "pos": [320, {}, 1], "anchor": [0.5, 0.5],
        "imagedefault": ["images/ui/popups.jsn", "knob_close_teal_98x98"], "protectedms": 0}})",
                           buttons.empty() ? "" : ",", id, y);
  }
  return R"({"ver": 3, "type": "group", "id": "root", "children": [)" + buttons + "]}";
}

TEST(congratulations, only_ok_and_close_click_and_every_press_holds_the_controls_for_half_a_second) {
  shell_rig rig;
  rig.override_resource("ccb/pop_game_congratulations.tui", congratulations_with_another_control());
  rig.open_map_at(5);
  rig.game().shell.show_popup(popup_name::congratulations);
  rig->wait_for_popup(popup_name::congratulations);
  const auto centre = [&](const char* id) { return rig->find(id)->content_bounds().center(); };
  rig.audio.played.clear();

  rig->tap(centre("btn_more"));
  rig->wait(400ms);
  rig->tap(centre("btn_ok"));
  rig->wait(50ms);
  EXPECT_EQ(rig->top_popup(), popup_name::congratulations);
  EXPECT_THAT(rig.audio.played, Not(Contains("s_click.mp3")));
  EXPECT_EQ(rig.game().levels.get_current_levelid(), 5);

  rig->wait(100ms);
  rig->tap(centre("btn_close"));
  EXPECT_THAT(rig.audio.played, Contains("s_click.mp3"));
  rig->wait_for_no_popup();
  EXPECT_EQ(rig.game().levels.get_current_levelid(), 1);
}

}  // namespace
