/*
 * Builds each widget under the rig's root, works it through the host's and runtime's touches and
 * keys, and checks what comes out: callbacks noted in a list, boxes on the stage, and pixels.
 * simulator_field adds a field whose drawn keyboard is tapped key by key, like other nodes. Tests
 * on the shared fixture also fail if an error line is left at their end.
 */
#include "quorvane/ui/ui_fixture.hpp"
#include "quorvane/ui/widgets/image_button.hpp"
#include "quorvane/ui/widgets/simulator_input.hpp"
#include "quorvane/ui/widgets/ui_focusedframe.hpp"
#include "quorvane/ui/widgets/ui_slide.hpp"
#include "quorvane/ui/widgets/ui_text.hpp"

namespace quorvane {
namespace {

constexpr rect field_box{100, 100, 300, 60};

class widgets : public ui_fixture {};

TEST_F(widgets, a_native_field_reports_typing_and_lets_go_of_the_keyboard_on_return) {
  const auto note = [&](const platform::input_event& event) {
    heard.push_back(std::string(input_phase_name(event.phase)) + " " + event.text);
  };
  text_input& field =
      ui_text::newText(rig->core, rig.root(), {.bounds = field_box, .text = "a", .onInputEvent = note});
  rig.host().tap(field_box.center());
  rig.runtime().type("é");
  // Backspace takes off the whole "é", which is two bytes in UTF-8, so the text goes from "aé"
  // back to "a".
  rig.host().press(platform::key::backspace);
  rig.host().press(platform::key::enter);
  // Return has ended the editing, so these letters must add nothing to heard.
  rig.runtime().type("lost");
  EXPECT_THAT(heard, ElementsAre("begin a", "editing aé", "editing a", "ended a", "submitted a"));

  // Return gave the focus up, so it is taken again to see that removing a focused field releases
  // it too.
  field.setFocus(true);
  field.remove_self();
  EXPECT_FALSE(rig.stage().keyboard_focus());
}

TEST(native_fields, take_their_font_size_and_background_from_the_device) {
  const auto old_iphone = [] {
    auto device = platform::device_profile::iphone();
    device.platform_version = "4.3";
    return device;
  }();
  // Each case has the device, the stage's pixel scale, the expected font size and whether a
  // background is expected. From a size of 40, the first gives 40 / 2 = 20 and version 4.3 keeps
  // 40. Android gives 20 at a scale of 3, so the size is not simply divided by the scale.
  const std::vector<std::tuple<platform::device_profile, float, float, bool>> cases{
      {platform::device_profile::iphone(), 2, 20, true},
      {old_iphone, 2.1, 40, false},
      {platform::device_profile::android(), 3, 20, true}};
  for (const auto& [device, pixel_scale, font_size, has_background] : cases) {
    support::framework_rig rig({.platform = {.device = device}});
    // The scale must be set before the field is made, as the options are those the native field
    // was created with.
    rig.stage().pixel_scale = pixel_scale;
    const text_input& field = ui_text::newText(rig->core, rig.root(), {.bounds = field_box, .size = 40});
    // A cast to a reference throws when the first child is no native text field, which fails the
    // test.
    const auto& options = dynamic_cast<platform::text_field&>(field.child(0)).options();
    EXPECT_EQ(options.font_size, font_size);
    EXPECT_EQ(options.has_background, has_background);
  }
}

class simulator_field : public ui_fixture {
protected:
  simulator_field() : ui_fixture(platform::device_profile::simulator()) {}

  void press_keys(const lines& labels) {
    for (const std::string& label : labels) tap(keyboard.tui_all("key_" + label));
  }

  // The 200 ms give the keyboard time to come up before its keys are measured or tapped.
  void touch_field() {
    rig.host().tap(field_box.center());
    rig.advance(200ms);
  }

  text_input& field = ui_text::newText(
      rig->core, rig.root(), {.bounds = field_box, .text = "unseen", .align = platform::text_align::right});
  // Declared after field, because members are initialised in that order and the keyboard is taken
  // from the field.
  tui_node keyboard = dynamic_cast<simulator_input&>(field).kb();
};

TEST_F(simulator_field, is_typed_into_on_the_drawn_keyboard) {
  ASSERT_TRUE(keyboard.as<Keyboard>());
  EXPECT_FALSE(keyboard->is_shown());
  touch_field();
  EXPECT_EQ(keyboard.tui_all("key_q")->content_bounds().left, 10);
  EXPECT_EQ(keyboard.tui_all("key_p")->content_bounds().right(), 630);

  // The first "←" has nothing to delete, since the text given at creation does not count as typed.
  // "↑" stays on until pressed again: "i" comes out as "I", "x" is deleted, and after the second
  // "↑" the "a" is small.
  press_keys({"←", "h", "↑", "i", "x", "←", "space", ".?123", "4", "?", "ABC", "↑", "a", "enter"});
  rig.advance(200ms);
  EXPECT_EQ(field.getText(), "hI 4?a");
  // Aligned to the right, the second child must end where the field does, at 100 + 300 = 400.
  EXPECT_FLOAT_EQ(field.child(1).content_bounds().right(), field_box.right());
  EXPECT_FALSE(keyboard->is_shown());
}

TEST_F(simulator_field, goes_on_from_its_text_by_whole_characters_and_takes_its_keyboard_along) {
  field.setText("né€");
  touch_field();
  // Text from setText does count, and one "←" removes all three bytes of "€".
  press_keys({"←"});
  EXPECT_EQ(field.getText(), "né");
  field.remove_self();
  // The handle turns false once its node is gone, so the keyboard must not outlive its field.
  EXPECT_FALSE(keyboard);
}

TEST_F(widgets, a_shadowed_text_changes_all_its_copies_and_colours_only_itself) {
  text_holder& label =
      ui_text::newLabel(rig.root(), {.bounds = field_box, .shadowColor = platform::color::black()});
  label.setText("Shade");
  label.setFillColor({1, 0, 0});
  const auto texts = tui_node(label.object()).children();
  // One label is made of nine texts. The first is a shadow copy: it follows the new wording but
  // stays black, and lies one unit above the last.
  ASSERT_EQ(texts.size(), 9);
  EXPECT_EQ(texts[0].getText(), "Shade");
  EXPECT_EQ(texts[0].as<boxed_text>()->obj().fill, platform::color::black());
  EXPECT_EQ(texts[0]->content_bounds().top + 1, texts[8]->content_bounds().top);
}

TEST_F(widgets, an_image_button_counts_only_a_release_on_it_while_it_is_enabled) {
  const auto note = [&](const button_event& event) {
    heard.emplace_back(event.phase == button_event::kind::press ? "press" : "release");
    return true;
  };
  image_button& pressed = ui_text::newButton(
      rig->core, rig.root(), {.at = {100, 100}, .normal = "red.png", .over = "green.png", .onEvent = note});
  touch(platform::touch_phase::began, {100, 100});
  EXPECT_EQ(rig.pixel_at({100, 100}), green);
  // Sliding off brings back the normal picture, and letting go out there sends no release. The tap
  // that follows gives the second press and the only release, and the disabled button gives
  // nothing. One click sound for two presses shows that a press alone is silent.
  touch(platform::touch_phase::moved, {300, 100});
  EXPECT_EQ(rig.pixel_at({100, 100}), red);
  touch(platform::touch_phase::ended, {300, 100});
  tap(pressed);
  pressed.setEnabled(false);
  tap(pressed);
  EXPECT_EQ(pressed.alpha, 0.5);
  EXPECT_THAT(heard, ElementsAre("press", "press", "release"));
  EXPECT_THAT(rig.audio.played, ElementsAre("s_click.mp3"));
}

TEST_F(widgets, a_focus_frame_lets_touches_through_its_hole_only) {
  load(button("inside", {200, 250}) + "," + button("outside", {50, 250}));
  // The hole is given relative to the frame: it starts at 10 + 90 = 100 and 20 + 180 = 200 and
  // ends at 400 and 350. The bands left around it are 180 high above, 90 wide on the left, 640 -
  // 400 = 240 wide on the right and 960 - 350 = 610 high below.
  const auto& frame = rig.root().add<ui_focusedframe>(focusedframe_options{
      .rect = {10, 20, 630, 940}, .focusedRect = {90, 180, 300, 150}, .blockTouch = true});
  std::vector<rect> bands;
  for (const auto* band : frame.children()) bands.push_back(band->content_bounds());
  EXPECT_THAT(bands, ElementsAre(rect{10, 20, 630, 180}, rect{10, 200, 90, 150}, rect{400, 200, 240, 150},
                                 rect{10, 350, 630, 610}));
  // This point lies in the left band, so the button under it must not hear the tap. The next one
  // falls into the hole.
  rig.host().tap({50, 250});
  rig.host().tap({200, 250});
  EXPECT_THAT(heard, ElementsAre("inside began", "inside ended"));
}

TEST_F(widgets, a_slide_view_snaps_to_pages_and_says_which_to_load) {
  using enum page_event::kind;
  std::vector<page_event> events;
  slide_view& slide = ui_slide::newSlideView(
      rig.root(), rig->log,
      {.scroll = {.box = {0, 0, 400, 300}, .scroll_size = {1200, 300}, .vertical = false},
       .onUIEvent = [&](const page_event& event) { events.push_back(event); }});
  rig.advance(1s);
  // A width of 1200 in a box of 400 makes three pages. On the first, that page and its neighbour
  // are loaded and the third is unloaded. The exchange empties the list for the next step.
  EXPECT_EQ(std::exchange(events, {}),
            (std::vector<page_event>{{load, {1, 1}}, {load, {2, 1}}, {unload, {3, 1}}, {changed, {1, 1}}}));

  rig.host().drag({350, 100}, {100, 100});
  rig.advance(400ms);
  // The drag of 250 to the left settles on page 2, at -(2 - 1) * 400.
  EXPECT_EQ(slide.content_position(), (point{-400, 0}));
  EXPECT_EQ(events.back(), (page_event{changed, {2, 1}}));

  // Page 9 is cut down to the last one, 3. From there one page on is impossible, while two back
  // reaches page 1.
  slide.scrollToPage({9, 1});
  rig.advance(400ms);
  EXPECT_EQ(slide.page(), (page_number{3, 1}));
  EXPECT_FALSE(slide.canScrollPageDelta(1, 0));
  EXPECT_TRUE(slide.canScrollPageDelta(-2, 0));
}

}  // namespace
}  // namespace quorvane
