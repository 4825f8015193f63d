/*
 * Writes a small stock of pictures, a sprite sheet, a bitmap font and empty sounds into the rig's
 * resources, then lets tests build layouts against them. A test joins snippets from button() into
 * a list of children, load() wraps them in a root group and loads the file with a listener that
 * appends to heard, and expect_placed() compares the resulting nodes with boxes and pixels.
 */
#include "quorvane/ui/ui_fixture.hpp"

#include <fmt/core.h>

namespace quorvane {

ui_fixture::ui_fixture(const platform::device_profile& device) : rig({.platform = {.device = device}}) {
  rig.write_picture("res/red.png", {40, 20}, {1, 0, 0});
  rig.write_picture("res/green.png", {30, 60}, {0, 1, 0});

  // The pixels go in row by row. With rows of 60, i = 29 is blue, i = 30 is green and i = 60
  // starts the second row in blue again, which gives the two frames at x = 0 and x = 30.
  platform::bitmap sheet{{60, 30}};
  for (int i = 0; i < 60 * 30; ++i) {
    const pixel& colour = i % 60 < 30 ? blue : green;
    sheet.bytes.insert(sheet.bytes.end(), colour.begin(), colour.end());
  }
  rig.write_resource("res/sheet.png", rig.runtime().assets.graphics().encode_png(sheet));
  rig.write_resource("res/sheet.jsn", R"({"names": {"a": 1, "b": 2}, "options": {"frames": [
      {"x": 0, "y": 0, "width": 30, "height": 30}, {"x": 30, "y": 0, "width": 30, "height": 30}]}})");

  rig.write_picture("res/fonts/page one.png", {40, 20}, {1, 0, 0});
  rig.write_resource("res/fonts/abc.fnt",
                     "info face=\"A b c\" size=20\r\ncommon lineHeight=20 base=16\r\n"
                     "page id=0 file=\"page one.png\"\r\n"
                     "char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\r\n"
                     "char id=66   x=10 y=0 width=8 height=18 xoffset=1 yoffset=2 xadvance=10\r\n"
                     "char id=86 x=20 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\r\n"
                     "char id=233 x=30 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10\r\n"
                     "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\r\n"
                     "kerning first=65 second=86 amount=-2");
  // Empty files will do, as fake_audio only asks whether a file exists.
  for (const char* sound : {"click", "pop", "quorvane_click"}) {
    rig.write_resource(fmt::format("res/audio/s_{}.mp3", sound), "");
  }
}

void ui_fixture::write_layout(const std::string& name, const std::string& children, const std::string& more) {
  // Doubled braces stand for single ones in the output. The comma before the extra keys is written
  // only when there are some, or the JSON would not parse.
  rig.write_resource("res/" + name,
                     fmt::format(R"({{"ver": 3, "type": "group", "id": "root", "contentsize": [100, 100, 1],
                                      "children": [{}]{}{}}})",
                                 children, more.empty() ? "" : ", ", more));
}

tui_node ui_fixture::load(const std::string& children, const std::string& more, const tui_options& options) {
  write_layout("test.tui", children, more);
  return rig->tui.loadtui(rig.root(), "test.tui", record(), options);
}

tui_listener ui_fixture::record() {
  return [this](const tui_event& event) {
    // Indexed by the number of the phase, so the order here must follow that enum. An event
    // without a phase is written as a tap.
    constexpr std::array phases{"began", "moved", "ended", "cancelled"};
    heard.push_back(
        fmt::format("{} {}", event.id(), event.phase ? phases.at(static_cast<int>(*event.phase)) : "tap"));
    return true;
  };
}

std::string ui_fixture::button(const std::string& id, point at, const std::string& more) {
  return fmt::format(R"({{"type": "button", "id": "{}", "pos": [{}, {}, 1], "anchor": [0.5, 0.5],
                          "imagedefault": ["", "red.png"]{}{}}})",
                     id, at.x, at.y, more.empty() ? "" : ", ", more);
}

platform::bitmap ui_fixture::expect_placed(const tui_node& root, const std::vector<placed_node>& expected) {
  // Time passes before the screenshot, so that boxes and pixels are read at the same moment.
  rig.advance(150ms);
  platform::bitmap screen = rig.host().screenshot();
  for (const auto& [id, bounds, colour] : expected) {
    const tui_node node = root.tui_all(id);
    // A node that is not found counts as an empty box, so it fails under its id and is not
    // dereferenced.
    EXPECT_EQ(node ? node->content_bounds() : rect{}, bounds) << id;
    if (colour) {
      EXPECT_EQ(screen.at(bounds.center().x, bounds.center().y), *colour) << id;
    }
  }
  return screen;
}

}  // namespace quorvane
