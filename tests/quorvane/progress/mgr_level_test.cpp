/*
 * Tests the level catalogue, which is read from stages.jsn and levels.jsn, and the progress that
 * is stored against it. Tests about the catalogue write their own files and start or restart the
 * rig so that they are read; the others use the levels the rig already has, with ids 1 to 10. A
 * restart in the middle of a test shows that stars, unlocks and win counts come from saved data
 * and not from memory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using support::framework_rig;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(level_catalogue, lists_levels_as_written_and_links_them_across_stages) {
  framework_rig rig({.start = false});
  // The backward range 4-2 adds no levels. Stage 8 has no usable level list, so it is left out of
  // the stage ids and accounts for the one error.
  rig.write_resource("quorvane_app/level/stages.jsn",
                     R"({"1": {"stageid": "7", "levels": "1-3,5,4-2,7-8", "title": "A"},
      "2": {"stageid": 8, "levels": "one"}, "3": {"stageid": 3, "levels": "9", "unlocked": "0"}})");
  rig.write_resource("quorvane_app/level/levels.jsn", R"({"1": {"title": "One"}, "2": {"unlocked": 0}})");
  rig.start();
  const auto& levels = rig->levels;

  EXPECT_THAT(levels.get_stage_ids(), ElementsAre(7, 3));
  EXPECT_THAT(levels.get_stage_levelids(), ElementsAre(1, 2, 3, 5, 7, 8));
  // Positions count from 1, and level 7 is fifth because 4 and 6 are not in the stage.
  EXPECT_EQ(levels.get_stage_levelid_index(7), 5);
  // Level 8 ends its stage, so the next level comes from the stage listed after it.
  EXPECT_EQ(levels.get_next_levelid(8), 9);
  EXPECT_EQ(levels.get_prev_levelid(), std::nullopt);
  EXPECT_EQ(levels.get_level_name(), "One");
  EXPECT_TRUE(!levels.get_level_locked(1) && levels.get_level_locked(2) && levels.get_level_locked(3));
  EXPECT_TRUE(!levels.get_stage_locked(7) && levels.get_stage_locked(3));
  EXPECT_EQ(rig.error_lines.size(), 1U);
}

TEST(level_progress, keeps_the_best_stars_and_reads_back_after_a_restart) {
  framework_rig rig;
  // The best result counts: 3 stars stay although a clear with 1 star follows.
  for (const int stars : {2, 3, 1}) EXPECT_FALSE(rig->levels.set_level_clear(4, stars));
  EXPECT_TRUE(rig->levels.set_level_clear(10, 1));
  rig->levels.set_current_levelid(7);
  rig.restart();
  auto& levels = rig->levels;

  EXPECT_EQ(levels.get_level_star_count(4), 3);
  EXPECT_EQ(levels.get_stage_clear_count(1), 1);
  EXPECT_EQ(levels.get_stage_current_levelid(2), 7);
  EXPECT_EQ(levels.get_stage_current_levelid(1), 1);
  EXPECT_FALSE(levels.get_stage_locked());
  std::vector<int> unlocked;
  for (int level = 1; level <= 10; ++level) {
    if (!levels.get_level_locked(level)) unlocked.push_back(level);
  }
  // Unlocking is separate from clearing. Level 1 is open from the beginning, 5 because 4 was
  // cleared, and 7 because it was made current; 4 and 10 are cleared but still locked.
  EXPECT_THAT(unlocked, ElementsAre(1, 5, 7));
  EXPECT_EQ(rig->stats.get_max_level(), 10);

  levels.set_all_unlock();
  levels.set_current_levelid(10);
  EXPECT_FALSE(levels.set_current_levelid_to_next());
  EXPECT_FALSE(levels.get_level_locked(9));
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

TEST(level_progress, every_win_is_counted_and_only_the_first_is_a_first) {
  framework_rig rig;
  rig->levels.level_begin();
  // An empty id stands for the current level, which is level 1 here.
  rig->levels.set_level_clear({}, 1);
  rig.restart();
  rig->levels.set_level_clear(1, 1);

  std::vector<std::string> logged;
  logged.reserve(rig.analytics.events.size());
  for (auto& [name, params] : rig.analytics.events) {
    // A start event has no times entry, and operator[] then yields an empty text, hence the
    // trailing space in "LevelStart 1 ".
    logged.push_back(name + " " + params["level_id"] + " " + params["times"]);
  }
  EXPECT_THAT(logged,
              ElementsAre("LevelStart 1 ", "LevelCompleteFT 1 ", "LevelComplete 1 1", "LevelComplete 1 2"));
  EXPECT_THAT(rig.ads.calls, testing::Contains("level_ft 1").Times(1));
  EXPECT_EQ(rig->data.get(category::sys, "level_completes"), 2);
}

TEST(level_progress, an_unknown_id_is_refused_and_changes_nothing) {
  framework_rig rig;
  const auto before = rig->data.get_all(category::sys);
  rig->levels.set_current_levelid(11);
  rig->levels.set_level_unlock(0);
  rig->levels.set_stage_unlock(3, true);
  EXPECT_FALSE(rig->levels.set_level_clear(99, 3));
  EXPECT_TRUE(rig->levels.get_level_locked(-1));

  // Each of the five calls above logs one error, including the query for level -1, which answers
  // locked.
  EXPECT_EQ(rig.errors_with("no such"), 5U);
  EXPECT_EQ(rig->levels.get_current_levelid(), 1);
  EXPECT_EQ(rig->data.get_all(category::levels).size(), 0U);
  EXPECT_EQ(rig->data.get_all(category::sys), before);
}

TEST(level_progress, outlasts_a_catalogue_that_shrinks_and_grows) {
  framework_rig rig;
  rig->levels.set_level_clear(9, 2);
  rig.write_resource("quorvane_app/level/stages.jsn", R"({"1": {"stageid": 1, "levels": "1-3"}})");
  rig.restart();
  rig->levels.set_level_clear(1, 1);
  rig.write_resource("quorvane_app/level/stages.jsn", R"({"1": {"stageid": 1, "levels": "1-12"}})");
  rig.restart();
  // The 2 stars of level 9 were kept while the catalogue ended at level 3, and count again now
  // that it is back: 2 + 1 = 3.
  EXPECT_EQ(rig->levels.get_stage_star_count(), 3);
  EXPECT_TRUE(rig->levels.get_level_locked(12));
}

}  // namespace
}  // namespace quorvane
