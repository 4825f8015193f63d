/*
 * Works out from the numbers in each level file which layouts, effects, sounds and background it
 * will ask for, and checks that they exist in the edition's resources. files_needed_by() gathers
 * the names in a set, so a name shared by many cells is checked once per level. The icons of the
 * goals are looked up in the names of goals.jsn instead.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/model/mod_grid.hpp"
#include "levels/level_file.hpp"
#include "support/paths.hpp"

namespace {

namespace fs = std::filesystem;
namespace grid = game::mod_grid;
using file_set = std::set<std::string>;

void add_element(int value, file_set& files) {
  const int type = grid::element_type(value);
  if (type < grid::ELEMENT_TYPE_BASIC_BEGIN) return;

  // Jars and sowers share one layout per type, whatever else their value holds. Other elements are
  // named by their whole value, which includes the status.
  const bool one_layout = grid::element_is_jar(value) || grid::element_is_sower(value);
  files.insert(
      fmt::format("ccb/elements/element_{}.tui", one_layout ? type : grid::element_int_value(value)));
  if (grid::element_is_jar(value)) files.insert(fmt::format("ccb/effects/{}_open.tui", type));
  if (!grid::element_is_block(value)) return;

  // A block passes through each lower status as it is hit. One of status 2 needs, besides its own
  // picture, a picture, an effect and a sound for 1 and for 0.
  for (int hits_left = 0; hits_left < grid::element_status(value); ++hits_left) {
    files.insert(fmt::format("ccb/elements/element_{}.tui", grid::make_element_int_value(hits_left, type)));
    files.insert(fmt::format("ccb/effects/{}_{}.tui", type, hits_left));
    files.insert(fmt::format("audio/s_{}_{}.mp3", type, hits_left));
  }
}

void add_ground(int value, file_set& files) {
  const int type = grid::frame_type(value);
  if (type != 0) files.insert(fmt::format("ccb/frames/frame_{}.tui", type));
  if (type < grid::FRAME_TYPE_FIELD_BEGIN) return;

  files.insert(fmt::format("ccb/effects/{}_0.tui", type));
  files.insert(fmt::format("audio/s_{}.mp3", type));
}

/// The files whose names the play screen makes from a level's numbers.
file_set files_needed_by(const game::level_obj& level) {
  file_set files{fmt::format("images/bg/bg{}.jpg", level.bg)};
  // These types need their files even when the layout holds none of them at the start.
  for (const int type : level.element_types) add_element(type, files);
  for (const auto& row : level.layout_map) {
    for (const int value : row) {
      add_element(value, files);
      add_ground(value, files);
    }
  }
  return files;
}

class level_art : public testing::TestWithParam<const char*> {};

TEST_P(level_art, everything_that_a_level_holds_or_asks_for_has_its_pictures_and_sounds) {
  const fs::path res = support::resource_dir(GetParam()) / "res";
  // A missing or broken file makes the parse throw, so the test cannot pass without the icons.
  const auto goal_icons = nlohmann::json::parse(std::ifstream(res / "images/game/goals.jsn"))["names"];

  for (const auto& entry : fs::directory_iterator(res / "level")) {
    SCOPED_TRACE(entry.path().filename());
    const game::level_obj level = tools::read_level_file(entry.path());
    // The check goes on after a failure, so one run lists everything that a level lacks.
    for (const auto& name : files_needed_by(level)) EXPECT_TRUE(fs::exists(res / name)) << name;
    for (const auto& goal : level.challenge) {
      EXPECT_TRUE(goal_icons.contains(fmt::format("{}.png", goal.element))) << goal.element;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(editions, level_art, testing::Values("gloamfinch", "tarnwhistle"));

}  // namespace
