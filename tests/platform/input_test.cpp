/*
 * Sends touches, wheel turns, typed text and keys through the runtime of a headless host and
 * checks which objects hear them and in what order. Listeners write short lines into one shared
 * list, and each expectation takes the list and leaves it empty for the next. Flings, bounces and
 * timed scrolls go on only as the test advances the host, so their end can be checked without
 * waiting.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.hpp"
#include "platform/widgets/push_button.hpp"
#include "platform/widgets/table_view.hpp"
#include "platform/widgets/text_field.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct input : testing::Test {
  support::rig rig;
  headless& host = rig.host();
  group& root = rig.root();
  std::vector<std::string> heard;

  // Hands over what was heard and empties the list, so each check sees only what came since the
  // last one.
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  void note(const std::string& who, const touch_event& event) {
    // Indexed by the number of the phase, so the order has to be that of touch_phase. Moves are
    // left out, and a drag reads the same however many steps it takes.
    constexpr std::array names{" began", " moved", " ended", " cancelled"};
    if (event.phase != touch_phase::moved) heard.push_back(who + names.at(static_cast<int>(event.phase)));
  }

  // The result of the listener decides the way of the touch: true ends it here, false lets it go
  // on to what lies below. The name is captured by copy, as the listener outlives this call.
  void listen(display_object& object, const std::string& who, bool handles) {
    object.on_touch([=, this](const touch_event& event) {
      note(who, event);
      return handles;
    });
  }

  // The point is the middle of the button: at 100, 100 it spans 50..150 by 70..130.
  push_button& add_button(group& parent, point at) {
    auto& button = parent.add<push_button>(button_options{.extent = size{100, 60}});
    button.set_position(at);
    button.on_event = [this](const touch_event& event) { note("button", event); };
    return button;
  }
};

TEST_F(input, a_touch_goes_down_through_what_is_hit_until_it_is_handled) {
  listen(root.add<rectangle>(rect{0, 0, 300, 300}), "floor", true);
  group& box = root.add();
  listen(box, "box", false);
  auto& lid = box.add<rectangle>(rect{0, 0, 100, 100});
  listen(lid, "lid", false);
  // On top of everything, but only 20 by 20; its child reaches over 50, 50 and is still not hit,
  // since the container cuts it off.
  auto& window = root.add<container>(size{20, 20});
  listen(window.add<rectangle>(rect{0, 0, 300, 300}), "clipped", true);

  rig.runtime().touch(touch_phase::began, {50, 50});
  EXPECT_THAT(take(), ElementsAre("lid began", "box began", "floor began"));
  // An invisible lid is not hit, and the box, which was hit only through it, falls silent as well.
  lid.alpha = 0;
  rig.runtime().touch(touch_phase::ended, {50, 50});
  EXPECT_THAT(take(), ElementsAre("floor ended"));
  // Makes the lid count again in spite of its alpha of 0. Its listener still returns false, so it
  // is swallow_input that keeps the touch from the box and the floor.
  lid.isHitTestable = true;
  lid.swallow_input();
  host.tap({50, 50});
  EXPECT_THAT(take(), ElementsAre("lid began", "lid ended"));
}

TEST_F(input, a_tap_needs_a_still_finger_and_misses_what_its_touch_opened) {
  auto& floor = root.add<rectangle>(rect{0, 0, 300, 300});
  floor.on_tap([&](const tap_event&) { return heard.emplace_back("tap"), true; });
  // Forty units are too far for a tap, while the five of the later drag still count as a still
  // finger.
  host.drag({50, 50}, {90, 50});
  EXPECT_THAT(take(), IsEmpty());

  floor.on_touch([&](const touch_event& event) {
    // Puts a new rectangle over the floor just as the finger lifts. The tap of that same touch
    // must still reach the floor, and only once.
    if (event.is_over()) root.add<rectangle>(rect{0, 0, 300, 300}).swallow_input();
    return true;
  });
  host.drag({50, 50}, {55, 50});
  EXPECT_THAT(take(), ElementsAre("tap"));
}

TEST_F(input, a_button_ends_on_itself_and_is_cancelled_elsewhere_or_by_a_suspend) {
  push_button& button = add_button(root, {100, 100});
  host.tap(button);
  EXPECT_THAT(take(), ElementsAre("button began", "button ended"));
  host.drag({100, 100}, {300, 100});
  EXPECT_THAT(take(), ElementsAre("button began", "button cancelled"));
  // A touch that begins beside the button does not press it by sliding onto it.
  host.drag({300, 100}, {100, 100});
  EXPECT_THAT(take(), IsEmpty());

  rig.runtime().touch(touch_phase::began, {100, 100});
  host.suspend();
  EXPECT_THAT(take(), ElementsAre("button began", "button cancelled"));
  EXPECT_FALSE(button.is_pressed());
}

TEST_F(input, a_held_button_does_not_fire_from_under_an_alert_or_a_new_scene) {
  add_button(root, {100, 100});
  platform::runtime& runtime = rig.runtime();
  runtime.scenes.register_scene("next", [](group& layer) -> scene& { return layer.add<scene>(); });
  // The scene change comes first and the alert last, because the alert stays open and would keep
  // the next press from the button.
  const std::vector<std::function<void()>> interruptions{[&] { runtime.scenes.goto_scene("next"); },
                                                         [&] { runtime.dialogs.show_alert({"Title"}); }};
  for (const auto& interrupt : interruptions) {
    runtime.touch(touch_phase::began, {100, 100});
    interrupt();
    runtime.touch(touch_phase::ended, {100, 100});
    EXPECT_THAT(take(), ElementsAre("button began", "button cancelled"));
  }
}

TEST_F(input, a_drag_from_a_button_scrolls_flings_and_bounces_back) {
  auto& view = root.add<scroll_view>(
      scroll_options{.box = {0, 0, 400, 600}, .scroll_size = {400, 3000}, .horizontal = false});
  add_button(view.content(), {200, 500});

  // Eight steps of 25 make 200, but the content has moved only 175, one step less. The 20 sideways
  // leave x at 0, since the view does not scroll that way.
  host.drag({200, 500}, {220, 300}, 8);
  EXPECT_THAT(take(), ElementsAre("button began", "button cancelled"));
  EXPECT_EQ(view.content_position(), (point{0, -175}));
  host.advance(3s);
  EXPECT_LT(view.content_position().y, -350);

  bool arrived = false;
  view.scroll_to_position({}, 0, 0ms, [&] { arrived = true; });
  // Even a scroll of no duration does not call back from within the call; the callback has come by
  // the end of the next drag.
  EXPECT_FALSE(arrived);
  host.drag({50, 100}, {50, 300});
  EXPECT_TRUE(arrived);
  // Pulled down from the top, the content goes past its end, and then needs time to spring back to
  // 0.
  EXPECT_GT(view.content_position().y, 0);
  host.advance(2s);
  EXPECT_EQ(view.content_position().y, 0);
  // A view at rest must leave no listener on the frame event.
  EXPECT_EQ(rig.stage().enter_frame.size(), 0U);
}

TEST_F(input, a_scroll_that_begins_under_the_finger_arrives_and_says_so) {
  auto& view = root.add<scroll_view>(scroll_options{.box = {0, 0, 400, 600}, .scroll_size = {400, 3000}});
  bool arrived = false;
  rig.runtime().touch(touch_phase::began, {50, 100});
  // Starts while the finger is already down. Lifting it without a move must neither stop the
  // scroll nor lose its callback.
  view.scroll_to_position({}, -900, 300ms, [&] { arrived = true; });
  rig.runtime().touch(touch_phase::ended, {50, 100});
  host.advance(1s);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(view.content_position().y, -900);
}

TEST_F(input, content_caught_beyond_its_end_does_not_jump) {
  auto& view = root.add<scroll_view>(scroll_options{.box = {0, 0, 400, 600}, .scroll_size = {400, 3000}});
  host.drag({50, 100}, {50, 400});
  // The content is caught while out past its end; one unit of finger movement may then shift it by
  // one unit at most.
  const float caught_at = view.content_position().y;
  rig.runtime().touch(touch_phase::began, {50, 100});
  rig.runtime().touch(touch_phase::moved, {50, 101});
  EXPECT_NEAR(view.content_position().y, caught_at, 1);
}

TEST_F(input, the_wheel_scrolls_to_the_end_but_not_through_a_veil) {
  auto& view = root.add<scroll_view>(
      scroll_options{.box = {0, 0, 400, 600}, .scroll_size = {400, 800}, .bounces = false});
  rig.runtime().wheel({100, 100}, -5);
  host.advance(2s);
  // The content is 800 tall in a view of 600, so 200 is as far as it goes, and without bounces it
  // stops right there.
  EXPECT_EQ(view.content_position(), (point{0, -200}));

  root.add<rectangle>(rig.stage().content_rect()).swallow_input();
  rig.runtime().wheel({100, 100}, 5);
  host.advance(2s);
  EXPECT_EQ(view.content_position().y, -200);
}

TEST_F(input, a_table_reports_a_row_unless_its_button_was_hit) {
  auto& table = root.add<table_view>(rect{0, 100, 400, 300});
  table.row_released.connect(table.life(),
                             [&](std::size_t row) { heard.push_back("row " + std::to_string(row)); });
  // The rows are 130 tall from y 100 on, so row 1, counted from 0, spans 230..360 and its button
  // is centred on 230 + 65 = 295.
  for (int i = 0; i < 5; ++i) add_button(table.insert_row(130), {300, 65});

  host.tap({50, 300});
  host.tap({300, 295});
  // Row 2 would reach down to 490, but the table ends at 400, so this tap hits nothing.
  host.tap({50, 450});
  EXPECT_THAT(take(), ElementsAre("row 1", "button began", "button ended"));
}

TEST_F(input, a_text_field_edits_whole_characters_and_takes_its_focus_along) {
  auto& field = root.add<text_field>(text_field_options{.extent = {300, 60}});
  std::vector<input_phase> phases;
  field.user_input.connect(field.life(), [&](const input_event& event) { phases.push_back(event.phase); });
  // Typed before any field has the focus, so it goes nowhere and gives no event.
  rig.runtime().type("lost");
  host.tap({10, 10});
  rig.runtime().type("aé");
  // Has to remove both bytes of the é at once. The typed pair and this key each give one editing
  // event.
  host.press(key::backspace);
  host.press(key::enter);

  EXPECT_EQ(field.value(), "a");
  EXPECT_THAT(phases, ElementsAre(input_phase::began, input_phase::editing, input_phase::editing,
                                  input_phase::submitted));
  // The stage must let go of the field as its focus, or a later key would go to an object that is
  // gone.
  field.remove_self();
  EXPECT_EQ(rig.stage().keyboard_focus(), nullptr);
}

TEST_F(input, an_alert_blocks_the_app_and_is_answered_by_a_button_or_the_back_key) {
  const lifetime life;
  auto& floor = root.add<rectangle>(rig.stage().content_rect());
  listen(floor, "floor", true);
  floor.on_tap([&](const tap_event&) { return heard.emplace_back("tap"), true; });
  rig.runtime().keys.connect(life, [&](const key_event&) { return heard.emplace_back("key"), true; });
  const auto ask = [&] {
    rig.runtime().dialogs.show_alert({"Title", "Message", {"No", "Yes"}}, life, [&](alert_answer answer) {
      // Answers count from 1, so the second button gives 2; the back key gives no index, noted
      // here as 0.
      heard.push_back(std::to_string(answer.index.value_or(0)));
    });
  };

  ask();
  host.tap({5, 5});
  host.tap(*rig.stage().overlay().find("alert_button_2"));
  ask();
  host.press(key::back);
  // No floor, tap or key among them: while an alert is open, neither touches nor the back key get
  // through to the app.
  EXPECT_THAT(take(), ElementsAre("2", "0"));
  EXPECT_EQ(rig.runtime().dialogs.current_alert(), nullptr);
}

}  // namespace
}  // namespace platform
