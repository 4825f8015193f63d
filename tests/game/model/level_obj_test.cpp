/*
 * Feeds changed copies of one small valid level to the parser, and small tables to the star
 * functions. The level tests divide inputs into those read in several forms, those odd but
 * accepted, and those refused with an error that names the file and the key. The star tests check
 * both the number of stars and the angle of the dial, also for incomplete tables.
 */
#include "game/model/level_obj.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/model/star_thresholds.hpp"

namespace game {
namespace {

using nlohmann::json;

level_obj parse_with(const char* changes) {
  json level =
      json::parse(R"({"rows": 1, "cols": 3, "layout_map": [[1000002, 1000002, 1000002]], "moves_limited": 9,
                               "challenge": [{"element": 11, "count": 5}], "element_types": [11, 12]})");
  // A merge patch replaces arrays whole and removes a key whose new value is null. A patch that is
  // no object, such as [1], replaces the entire level.
  level.merge_patch(json::parse(changes));
  return parse_level(level, "level_7.jsn");
}

TEST(level_obj, reads_optional_keys_in_all_their_forms) {
  const level_obj level = parse_with(R"({"bg": 4, "bubble": [9, 1, 2], "fortune_x": "5", "fortune_n": 1})");
  EXPECT_EQ(level.bg, "4");
  EXPECT_EQ(level.bubble.value().maximum, 2);
  EXPECT_EQ(level.tuning.fortune_y1(), 15);
  // A total of 0 means that the level has no bubbles at all, even with bounds given.
  EXPECT_FALSE(parse_with(R"({"bubble": [0, 1, 2]})").bubble);
}

TEST(level_obj, accepts_odd_levels_that_the_rules_can_run) {
  // A goal may ask for an element that the level doesn't draw, and a goal of count 0 passes as
  // long as another goal still has something to collect.
  for (const char* changes : {
           R"({"moves_limited": 0})",
           R"({"moves_limited": -1})",
           R"({"element_types": [12]})",
           R"({"element_types": [28]})",
           R"({"element_types": [0, 1, 11]})",
           R"({"layout_map": [[0, 33, 10000]]})",
           R"({"challenge": [{"element": 11, "count": 0}, {"element": 11, "count": 2}]})",
       }) {
    EXPECT_NO_THROW(parse_with(changes)) << changes;
  }
}

TEST(level_obj, refuses_what_cannot_be_played_and_names_file_and_key) {
  // The key named is the one blamed, not always the one changed: two rows with a one-row map blame
  // layout_map, and fortune_n alone blames fortune_x. The types 27 and 28 fail only because the
  // map has a placeholder in a bubble, 1002.
  const std::pair<const char*, std::string> cases[] = {
      {R"([1])", "level"},
      {R"({"rows": null})", "rows"},
      {R"({"rows": "1"})", "rows"},
      {R"({"cols": 9})", "cols"},
      {R"({"rows": 2})", "layout_map"},
      {R"({"layout_map": [[2, 2]]})", "layout_map"},
      {R"({"layout_map": [[2, -2, 2]]})", "layout_map"},
      {R"({"layout_map": [[2, 1e30, 2]]})", "layout_map"},
      {R"({"moves_limited": 2.5})", "moves_limited"},
      {R"({"challenge": []})", "challenge"},
      {R"({"challenge": [1]})", "challenge"},
      {R"({"challenge": [{"element": 11, "count": 0}]})", "challenge"},
      {R"({"challenge": [{}, {}, {}, {}, {}]})", "challenge"},
      {R"({"element_types": []})", "element_types"},
      {R"({"element_types": [-11]})", "element_types"},
      {R"({"element_types": [1, 1]})", "element_types"},
      {R"({"element_types": [27, 28], "layout_map": [[2, 1002, 2]]})", "element_types"},
      {R"({"bubble": [9, 3, 2]})", "bubble"},
      {R"({"bubble": [9]})", "bubble"},
      {R"({"fortune_q1": "8x"})", "fortune_q1"},
      {R"({"fortune_y2": "0"})", "fortune_y2"},
      {R"({"fortune_n": 2})", "fortune_x"},
      {R"({"bg": []})", "bg"},
  };
  for (const auto& refused : cases) {
    EXPECT_THAT(
        [&] { parse_with(refused.first); },
        testing::ThrowsMessage<level_error>(testing::StartsWith("level_7.jsn: " + refused.second + ":")))
        << refused.first;
  }
  // Text that isn't JSON must also surface as a level_error, not as an exception of the JSON
  // library.
  EXPECT_THROW(parse_level_text("{", "level_7.jsn"), level_error);
}

TEST(star_thresholds, rate_a_score_and_turn_the_dial) {
  const star_table table(
      json::parse(R"({"3": {"star1_score": "100", "star2_score": 200, "star3_score": 300}})"));
  // The angle runs straight between thresholds: 140 to 80 up to the first star, then 55 at the
  // second and 30 at the third. A score of 280 is 0.8 of the way from 200 to 300, so 55 - 0.8 * 25
  // = 35.
  const struct {
    int score;
    int stars;
    double angle;
  } cases[] = {{0, 0, 140},  {50, 0, 110}, {100, 1, 80}, {200, 2, 55},
               {280, 2, 35}, {300, 3, 30}, {900, 3, 0}};
  for (const auto& [score, stars, angle] : cases) {
    EXPECT_EQ(get_level_stars(table.of_level(3), score), stars) << score;
    EXPECT_DOUBLE_EQ(get_level_rotation(table.of_level(3), stars, score), angle) << score;
  }
}

TEST(star_thresholds, missing_or_flat_ones_still_give_an_answer) {
  const star_table table(json::parse(R"({"1": {"star1_score": 5}, "2": 7, "x": {}})"));
  // Thresholds that are missing must not count as reached, however high the score.
  EXPECT_EQ(get_level_stars(table.of_level(1), 100'000), 1);
  for (int stars = -1; stars <= 4; ++stars) {
    // Equal thresholds leave a span of zero to divide by. A NaN would fail both comparisons, so
    // the range check catches that too, along with star counts outside 0 to 3.
    EXPECT_THAT(get_level_rotation({0, 0, 0}, stars, 0), testing::AllOf(testing::Ge(0), testing::Le(140)));
  }
}

}  // namespace
}  // namespace game
