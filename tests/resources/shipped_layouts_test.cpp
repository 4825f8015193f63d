/*
 * Loads each .tui file of an edition into one rig and takes error lines as failures.
 * load_and_check() then walks the JSON records and the built nodes side by side, to try references
 * that loading alone does not look up, and plays the sequences before it removes the tree.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "quorvane/quorvane_private.hpp"
#include "support/framework_rig.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::IsEmpty;

class shipped_layouts : public testing::TestWithParam<const char*> {
protected:
  /// The name by which the game asks for a file of the resource folder.
  std::string resource_name(const fs::path& file) const {
    // "res/ccb/a.tui" becomes "ccb/a.tui", while a path outside res stays relative to the resource
    // folder.
    const std::string path = file.lexically_relative(folder_).string();
    return path.starts_with("res/") ? path.substr(4) : path;
  }

  /// The loader looks a button's sound up only when it is pressed, and a frame only when its keyframe comes.
  void expect_late_references(const json& record, const quorvane::tui_node& node) {
    if (record.contains("playsound")) {
      EXPECT_TRUE(rig_->res.get_audio_path("audio/s_" + record["playsound"].get<std::string>() + ".mp3"));
    }
    for (const json& tracks : record.value("animatedProperties", json::object())) {
      if (!tracks.contains("displayFrame")) continue;
      for (const json& key : tracks["displayFrame"]["keyframes"]) {
        // This really switches the node to the frame, and a false answer means that the name is
        // unknown.
        EXPECT_TRUE(node.setFramebyName(key["value"][0].get<std::string>())) << key;
      }
    }
    if (!record.contains("children")) return;

    // A button or a picture keeps its own parts among its display children.
    std::vector<quorvane::tui_node> built = node.children();
    // Nodes without data have no record in the file. Without them, the child at i belongs to the
    // record at i.
    std::erase_if(built, [](const auto& child) { return child.data() == nullptr; });
    // An unequal count ends the walk below this node, as the pairs would no longer match.
    ASSERT_EQ(built.size(), record["children"].size());
    for (std::size_t i = 0; i < built.size(); ++i) expect_late_references(record["children"][i], built[i]);
  }

  void load_and_check(const fs::path& file) {
    const json document = json::parse(std::ifstream(file));
    const quorvane::tui_node root = rig_->tui.loadtui(rig_.root(), resource_name(file));
    ASSERT_TRUE(root);
    expect_late_references(document, root);
    for (const json& sequence : document["sequences"]) root.play(sequence["name"].get<std::string>(), 1);
    root.tui_removeSelf();
    // This frame runs before the caller looks at the error lines, so what the removal causes still
    // counts against this layout.
    rig_.host().frame();
  }

  // Must stay above rig_, whose initialiser reads it.
  const fs::path folder_ = support::resource_dir(GetParam());
  support::framework_rig rig_{{.platform = {.resources = folder_}}};
};

TEST_P(shipped_layouts, all_load_with_every_picture_frame_font_and_sound_they_name) {
  int layouts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    if (entry.path().extension() != ".tui") continue;
    SCOPED_TRACE(resource_name(entry.path()));
    load_and_check(entry.path());
    EXPECT_THAT(rig_.error_lines, IsEmpty());
    // The rig is shared, so lines left here would be blamed on the next layout too.
    rig_.error_lines.clear();
    ++layouts;
  }
  // Keeps the test from passing on a folder without layouts.
  EXPECT_GT(layouts, 0);
}

INSTANTIATE_TEST_SUITE_P(editions, shipped_layouts, testing::Values("gloamfinch", "tarnwhistle"));

}  // namespace
