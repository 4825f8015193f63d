/*
 * Checks the two kinds of label, those with a font and optional outline or box and those drawn
 * from bitmap glyphs. Results are read from the display tree: an outline and a bitmap text are
 * both groups whose children can be compared by position. The bitmap tests rely on the measures in
 * abc.fnt, so their numbers change with that font.
 */
#include "quorvane/ui/labels/mod_bmflabel.hpp"
#include "quorvane/ui/ui_fixture.hpp"

namespace quorvane {
namespace {

using platform::color;
using platform::text_align;

class labels : public ui_fixture {
protected:
  bitmap_label& bitmap(const std::string& text, text_align align = text_align::center,
                       vertical_align valign = vertical_align::center) {
    return rig->tui.bmflabel().newBMFLabel(rig.root(), {text, {"res/fonts/abc.fnt"}, align, valign});
  }

  static std::vector<point> places_in(const platform::group& parent) {
    std::vector<point> places;
    for (const auto* child : parent.children()) places.push_back(child->position());
    return places;
  }
};

TEST_F(labels, an_outline_is_copies_under_the_text_that_change_with_it) {
  // A part is a colour, a colon and its offsets, and parts are split by a bar. stroke_2 stands for
  // the eight offsets made of -2, 0 and 2 without the centre. With the two written offsets and the
  // text itself that makes 11 children, the text last and so on top.
  const auto stroke = ui_label::parse_stroke("0x0x0x255:stroke_2|255,0,0,255:1,1;-1.5,3");
  ASSERT_TRUE(stroke);
  text_holder& label = ui_label::newLabel(rig.root(), {.text = "old", .stroke = *stroke});
  label.setText("new");

  const platform::group& copies = *label.object().as_group();
  EXPECT_THAT(
      places_in(copies),
      testing::ElementsAreArray<point>(
          {{0, 2}, {2, 2}, {-2, 2}, {2, 0}, {-2, 0}, {0, -2}, {2, -2}, {-2, -2}, {1, 1}, {-1.5, 3}, {0, 0}}));
  EXPECT_EQ(copies.child(0).fill, color::black());
  EXPECT_EQ(copies.child(9).fill, (color{1, 0, 0}));
  EXPECT_EQ(copies.child(10).fill, color::white());
  EXPECT_EQ(tui_node(copies.child(3)).getText(), "new");
  // In turn: no colour, three colour numbers instead of four, no width after stroke_, and an
  // offset with one coordinate.
  for (const char* bad : {"stroke_2", "0,0,0:1,1", "0,0,0,0:stroke_", "0,0,0,0:1"}) {
    EXPECT_FALSE(ui_label::parse_stroke(bad)) << bad;
  }
}

TEST_F(labels, a_boxed_label_keeps_to_its_edge_as_its_text_grows) {
  text_holder& label = ui_label::newLabel(
      rig.root(), {.text = "one", .valign = vertical_align::bottom, .width = 200, .height = 100});
  const float one_line = label.object().height();
  label.setText("one\ntwo");
  EXPECT_GT(label.object().height(), one_line);
  // The box of 100 lies around the origin, so its edges are at -50 and 50 however many lines there
  // are.
  EXPECT_FLOAT_EQ(label.object().content_bounds().bottom(), 50);
  dynamic_cast<boxed_label&>(label).setVAlign(vertical_align::top);
  EXPECT_FLOAT_EQ(label.object().content_bounds().top, -50);
}

// A blank adds no child but moves V from 8 to 18. In the last case a single glyph follows A, at
// 10, so characters the font lacks take up no room.
TEST_F(labels, glyphs_advance_kern_and_break_lines) {
  const std::vector<std::pair<std::string, std::vector<point>>> cases{{"AB", {{0, 0}, {11, 2}}},
                                                                      {"AV", {{0, 0}, {8, 0}}},
                                                                      {"A V", {{0, 0}, {18, 0}}},
                                                                      {"A\nV", {{0, 0}, {-2, 20}}},
                                                                      {"A?\xff€é", {{0, 0}, {10, 0}}}};
  for (const auto& [text, places] : cases) EXPECT_EQ(places_in(bitmap(text).content_text()), places) << text;
}

TEST_F(labels, a_bitmap_label_is_aligned_around_its_origin) {
  bitmap_label& label = bitmap("AB\nA");
  // The text measures 20 by 40. Centring shifts it by half of that, right and top by the whole.
  EXPECT_EQ(label.content_text().position(), (point{-10, -20}));
  label.setAlign(text_align::right);
  label.setValign(vertical_align::top);
  EXPECT_EQ(label.content_text().position(), (point{-20, -40}));

  const platform::handle<platform::display_object> glyph = label.content_text().child(0);
  label.setText("AB\nA");
  EXPECT_TRUE(glyph) << "the same text is not drawn again";
}

TEST_F(labels, typing_into_a_bitmap_label_never_splits_a_character) {
  bitmap_label& label = bitmap("A");
  const auto no_blanks = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  // The limit counts bytes. Without the blank, A and three é would need 1 + 3 * 2 = 7, so the
  // third é is dropped whole and 5 bytes remain. Backspace likewise removes both bytes of an é.
  label.input([&](const std::string& text) { heard.push_back(text); }, {.filter = no_blanks, .max = 6});
  rig.runtime().type("é éé");
  EXPECT_EQ(label.getText(), "Aéé");
  rig.host().press(platform::key::backspace);
  rig.host().press(platform::key::enter);
  rig.host().frame();
  EXPECT_THAT(heard, ElementsAre("Aé"));
  EXPECT_FALSE(rig.stage().keyboard_focus());
}

}  // namespace
}  // namespace quorvane
