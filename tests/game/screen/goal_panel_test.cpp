/*
 * Checks how goals are shown, in two ways. The first test hands a list of goals and a freshly
 * loaded panel to cls_challenge and flattens what became visible into one string, so that a table
 * of strings covers the popups. The second plays a level's start and measures when its banner
 * begins to close. Both put a level on the screen through level_rig first.
 */
#include "game/screen/cls_challenge.hpp"
#include "game/screen/level_rig.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using quorvane::tui_node;

constexpr std::string_view banner = "game.pop_level_start";

/// What the panel shows, such as "middle text_w=10".
std::string shown_in(const tui_node& panel) {
  std::string shown;
  for (const auto* slot_id : {"first", "second", "middle", "third", "last"}) {
    const tui_node slot = panel.tui_all(slot_id);
    if (!slot.is_visible()) continue;
    shown += (shown.empty() ? "" : "; ") + std::string(slot_id);
    for (const std::string id : {"ok", "notok", "ok_bottom", "text_w", "text_y", "text_big"}) {
      const tui_node part = slot.tui_all(id);
      if (part.is_visible()) shown += " " + id + (id.starts_with("text") ? "=" + part.getText() : "");
    }
  }
  return shown;
}

TEST(goal_panel, fills_the_slots_for_each_popup) {
  struct example {
    std::string popup;
    std::vector<goal> goals;
    std::string shown;
  };
  // Element 11 stands at 12, 12 at 7, and 13 has no entry: against goals of 10, 10 and 5 that
  // gives 12/10 with ok, then 7/10 and 0/5 with notok.
  const collection_map progress{{11, 12}, {12, 7}};
  const std::vector<example> examples{
      {"pop_map_level_start", {{11, 10}}, "middle text_w=10"},
      {"pop_level_start",
       {{11, 1}, {12, 2}, {13, 3}, {14, 4}},
       "first text_big=1; second text_big=2; third text_big=3; last text_big=4"},
      {"pop_game_level_failed",
       {{11, 10}, {12, 10}, {13, 5}},
       "first ok text_y=12/10; middle notok text_w=7/10; last notok text_w=0/5"},
      {"pop_level_outofmoves", {{11, 12}, {12, 10}}, "second ok_bottom; third text_big=3"},
      {"pop_unheard_of", {{11, 10}}, ""},
  };

  level_rig rig;
  for (const example& each : examples) {
    test_level level = small_level();
    level.challenge = each.goals;
    rig.enter(level);
    const tui_node panel =
        rig.game().tui.loadtui(rig.root(), "ccb/pop_level_start.tui").tui_all("challenge_view");
    cls_challenge(rig.game(), {level_rig::plain_number, progress, panel}).show(each.popup);
    EXPECT_EQ(shown_in(panel), each.shown);
  }
  // One error line is expected over the five popups, and taking the lines with std::exchange
  // leaves the list empty.
  EXPECT_THAT(std::exchange(rig.error_lines, {}),
              testing::ElementsAre(testing::HasSubstr("scn_name is not exist")));
}

TEST(goal_banner, leaves_by_itself_or_at_a_tap_while_it_rests) {
  struct example {
    platform::milliseconds tap;
    platform::milliseconds gone;
  };

  level_rig rig;
  // A tap at 500 ms or 2500 ms changes nothing, and the banner leaves at 3000 ms; one at 1000 ms
  // sends it off at 1750 ms.
  for (const example each : {example{500ms, 3000ms}, {1000ms, 1750ms}, {2500ms, 3000ms}}) {
    rig.enter(small_level());
    const long pops = rig.times_played("pop");
    rig->wait_until("the banner", [&] { return rig.times_played("pop") > pops; });
    const auto entered = rig.runtime().clock.now();
    EXPECT_EQ(rig->text_of("lbl_title"), "Collect these in 20 moves!");

    // The back key must not shorten the banner's stay.
    rig->back();
    rig->wait(each.tap - 33ms);
    rig->tap(platform::point{320, 568});
    rig->wait_until("its leaving", [&] { return rig.game().popups.getScene(banner)->is_closing(); });

    EXPECT_NEAR((rig.runtime().clock.now() - entered).count(), each.gone.count(), 66);
    rig->wait_for_no_popup();
  }
}

}  // namespace
}  // namespace game
