/*
 * Feeds fuzz input to the layout loader, the bitmap font reader and the sprite sheet reader, and
 * then shows what they made. The three targets share one workbench: a target writes its bytes
 * below input/, builds its own loader, fills a fresh group under the root, and hands that group to
 * finish. There it is drawn and removed, the logs are emptied and a logged exception is thrown
 * again.
 */
#include "fuzz/targets/target.hpp"
#include "game_support/game_rig.hpp"
#include "quorvane/ui/labels/mod_bmflabel.hpp"
#include "support/framework_rig.hpp"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using quorvane::json_value;

/// A framework whose resources are the built ones, under a game folder that takes the input.
class workbench : private support::linked_resources, public support::framework_rig {
public:
  // The private base is listed first, so its folder exists by the time its path goes to
  // framework_rig.
  workbench() : linked_resources("gloamfinch"), framework_rig({.platform = {.resources = folder.path()}}) {
    framework().res.priority_path = "input";
    const auto page = platform::read_file(folder.path() / "res/fonts/goal.png").value();
    // A valid page image lies beside font/input.fnt and sheet.jsn, so an input that names it gets
    // past the image lookup.
    for (const char* name : {"font/goal.png", "sheet.png"}) write_input(name, page);
  }

  platform::file_ref write_input(const std::string& name, std::string_view content) const {
    const std::string path = "input/res/" + name;
    folder.write(path, content);
    return {path};
  }

  /// Sends what was built through the renderer, and takes it away.
  void finish(platform::group& used) {
    // The shot needs the group still in the tree; the frame after the removal runs without it.
    host().screenshot(0.1F);
    used.remove_self();
    host().frame();
    runtime().files.remove("error.log", platform::folder::documents);
    errors.clear();
    events.clear();
    audio.played.clear();
    // This may throw, so it stays last: the next input meets the same workbench and must not
    // inherit this one's group, logs or events.
    rethrow_logged_exceptions(error_lines);
  }
};

/// One serves a whole run: starting it takes far longer than reading a file. The targets bring their own
/// loaders, so that no input is remembered.
workbench& shared_workbench() {
  static workbench only;
  return only;
}

}  // namespace

void play_layout(std::string_view input) {
  workbench& bench = shared_workbench();
  bench.write_input("input.tui", input);
  quorvane::mgr_tui loader(bench->core);
  platform::group& holder = bench.root().add();

  const quorvane::tui_node root = loader.loadtui(holder, "input.tui", {}, {.auto_play = 1});
  hurry(bench, 500ms);
  paint(bench);
  // The input is parsed a second time just to learn the sequence names. They play one after
  // another on the same root, each painted after 300 ms and then run out in two frames of 5 s.
  for (const json_value& sequence : json_value::parse(input)["sequences"].items()) {
    root.play(sequence["name"].text_or(), 2);
    hurry(bench, 300ms);
    paint(bench);
    hurry(bench, 10s, 2);
  }
  root.tui_updateChildrenLayout();
  tap_buttons(bench);
  bench.host().drag({150, 830}, {150, 700});
  bench.finish(holder);
}

void write_with_font(std::string_view input) {
  workbench& bench = shared_workbench();
  quorvane::mod_bmflabel fonts(bench.runtime().assets, bench->res, bench->log);
  platform::group& holder = bench.root().add();

  fonts.newBMFLabel(holder,
                    {.text = "0123456789 AV/\nx+é", .fontFile = bench.write_input("font/input.fnt", input)});
  bench.finish(holder);
}

void show_sheet(std::string_view input) {
  workbench& bench = shared_workbench();
  bench.write_input("sheet.jsn", input);
  quorvane::mgr_res res(bench.stage(), bench->files, bench->log, bench->calls);
  // The workbench set the path on its own mgr_res; this separate one needs it too, to look in the
  // input folder.
  res.priority_path = bench->res.priority_path;
  platform::group& holder = bench.root().add();

  for (const auto& [name, number] : json_value::parse(input)["names"].entries()) {
    res.newImage(holder, {"sheet.jsn", name});
    // A refused name can give no sprite, hence the test before play.
    if (auto* sprite = res.newSprite(holder, {"sheet.jsn", name})) sprite->play();
  }
  hurry(bench, 1s);
  bench.finish(holder);
}

}  // namespace fuzz
