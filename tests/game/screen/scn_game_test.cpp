// A level from its banner to its end, and the controls around the board.
#include <fmt/format.h>

#include "game/screen/level_rig.hpp"
#include "game_support/shell_rig.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using tools::level_state;

constexpr std::string_view quit_popup = "game.pop_level_quit";

// Cells are {column, row} counted from 1. The swap of (3, 3) and (3, 4) brings the 11 down beside
// the two in the bottom row, which meets the goal of three and leaves moves - 1 for the bonus.
test_level won_by_one_swap(int moves) {
  test_level level = small_level();
  level.challenge = {{11, 3}};
  level.moves = moves;
  return level;
}

TEST(scn_game, a_level_is_won_through_banner_and_bombs) {
  level_rig rig;
  rig.enter(won_by_one_swap(4));
  // At 1600 ms the level is not yet open to the player, so the swipe below must be dropped; the
  // same swipe counts after wait_for_turn.
  rig->wait(1600ms);
  rig->swipe({3, 3}, {3, 4});
  EXPECT_EQ(rig.level().get_statistics_moves().total_moves, 0) << "too early";
  EXPECT_EQ(rig.audio.music, "m_gameplay_bg.mp3");

  rig->wait_for_turn();
  rig->swipe({3, 3}, {3, 4});

  ASSERT_EQ(rig->wait_for_turn(), level_state::won);
  EXPECT_EQ(rig.times_played("success"), 1);
  // One of the four moves went into the swap, and each of the three left over shoots a star.
  EXPECT_EQ(rig.times_played("moves_star_shoot"), 3);
  EXPECT_EQ(rig->scene().get_level_score_num(), rig.level().engine().get_levelstars_and_score(true).score);
  EXPECT_EQ(rig->scene().get_level_try_num(), 1);
  EXPECT_TRUE(rig.game().levels.get_level_clear(level_rig::plain_number));
  EXPECT_THAT(rig.faults(), IsEmpty());
}

TEST(scn_game, out_of_moves_is_offered_without_a_single_goal_item_and_play_goes_on) {
  level_rig rig;
  test_level level = won_by_one_swap(1);
  // 17 is not among the level's element_types, so the single move cannot help the goal and must
  // end in out_of_moves.
  level.challenge = {{17, 5}};
  rig.begin(level);
  rig.game().facade.iap_set_var("point", 100);

  // The level has one move. Had this swap used it, the next state would be out_of_moves and not
  // the player's turn.
  rig->swipe({1, 1}, {2, 1});
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn) << "a swap without a line is free";
  rig->swipe({3, 3}, {3, 4});
  ASSERT_EQ(rig->wait_for_turn(), level_state::out_of_moves);
  rig->tap("btn_playon");

  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);
  EXPECT_EQ(rig->text_of("lbl_moves"), "5");
  // Two swipes give a count of 2, though the first of them used up no move.
  EXPECT_EQ(rig->scene().get_statistics_data().moves.total_moves, 2);
  EXPECT_THAT(rig.faults(), IsEmpty());
}

TEST(scn_game, the_armed_arrow_waits_for_a_cell_that_it_can_hit) {
  level_rig rig;
  test_level level = small_level();
  // layout_map is indexed [row][column] from 0, so [3][4] is the cell {5, 4} that is tapped below.
  level.layout_map[3][4] = 260;
  rig.begin(level);

  rig->tap("btn_boost_arrow");
  // None of the next four inputs may fire or disarm the arrow: a cell it cannot hit, a swipe, the
  // other booster and the back key. The state stays aiming and the enchanter count stays at 2.
  rig->tap_cell({5, 4});
  rig->swipe({3, 3}, {3, 4});
  rig->tap("btn_boost_enchanter");
  rig->back();
  EXPECT_EQ(rig->wait_for_turn(), level_state::aiming);
  EXPECT_EQ(rig->text_of("lbl_arrow_count"), "1");
  EXPECT_EQ(rig.boosts(boost::enchanter), 2);
  EXPECT_FALSE(rig->find("btn_settings"));

  // {1, 4} holds an 11, a goal piece, so the hit brings the goal to 1/99. A booster costs no move,
  // and the label still reads 20.
  rig->tap_cell({1, 4});
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);
  EXPECT_THAT(rig.faults(), IsEmpty());
  EXPECT_EQ(rig->text_of("grp_item1/text_w"), "1/99");
  EXPECT_EQ(rig->text_of("lbl_moves"), "20");
  EXPECT_TRUE(rig->find("btn_settings"));
  // What was laid over the board for the aiming must be gone after the shot.
  EXPECT_THAT(rig.node("grp_mask").children(), IsEmpty());
  EXPECT_THAT(rig.node("grp_game_top").children(), IsEmpty());
}

TEST(scn_game, the_enchanter_lights_the_goal_pieces_and_the_last_one_leads_to_the_shop) {
  level_rig rig;
  // With a single enchanter, its one use below empties the stock, and the plus button then opens
  // the shop.
  rig.game().info.set_boost_count(boost::enchanter, 1);
  rig.begin();

  rig->tap("btn_boost_enchanter");
  EXPECT_EQ(rig.node("grp_mask").children().size(), 1U);
  rig->wait_for_turn();
  EXPECT_THAT(rig.node("grp_mask").children(), IsEmpty());
  // The goal piece 11 at {1, 4} reads 111 in the engine's map once it is lit.
  EXPECT_EQ(rig.level().engine().map().get({1, 4}), 111);
  EXPECT_THAT(rig.faults(), IsEmpty());

  rig->tap("boost_plus_enchanter");
  EXPECT_EQ(rig->top_popup(), app::popup_name::buy_item);
  EXPECT_FALSE(rig.level().isBusy());
}

TEST(scn_game, boosters_are_locked_on_early_levels) {
  level_rig rig;
  rig.begin(small_level(), 30);

  EXPECT_TRUE(rig->find("btn_boost_arrow"));
  EXPECT_FALSE(rig->find("btn_boost_enchanter"));
  // A tap where the locked booster is drawn must not start anything.
  rig->tap("spr_boost_2");
  EXPECT_FALSE(rig.level().isBusy());
}

TEST(scn_game, the_controls_are_dead_while_a_record_plays) {
  level_rig rig;
  rig.begin();
  for (const auto* control : {"btn_pause", "btn_settings", "btn_boost_arrow"}) {
    rig->wait(1000ms);
    // A swap without a line keeps the board busy for a while and costs no move, so it can be
    // repeated for each control.
    rig->swipe({1, 1}, {2, 1});
    rig.host().tap(*rig->find(control));
    rig->back();
    EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn) << control;
    EXPECT_FALSE(rig->find("settings_mask")) << control;
  }
}

TEST(scn_game, the_drawer_switches_the_music_and_the_back_key_closes_it_before_it_asks_to_quit) {
  level_rig rig;
  rig.begin();

  rig->tap("btn_settings");
  rig->tap("btn_music_on");
  EXPECT_EQ(rig.audio.music, "");
  EXPECT_TRUE(rig->find("btn_music_off"));
  // The first back key closes the drawer and nothing more: after 500 ms its quit button is gone
  // and no popup has opened. The next one, with the drawer closed, asks to quit.
  rig->back();
  rig->wait(500ms);
  EXPECT_FALSE(rig->find("btn_quit"));
  EXPECT_EQ(rig->top_popup(), "");

  rig->back();
  rig->wait_for_popup(quit_popup);
  rig->tap("btn_cancel");
  EXPECT_EQ(rig->wait_for_turn(), level_state::players_turn);

  rig->tap("btn_settings");
  rig->tap("btn_quit");
  rig->wait_for_popup(quit_popup);
  rig->tap("btn_ok");
  EXPECT_EQ(rig->top_popup(), app::popup_name::level_failed);
}

TEST(scn_game, only_an_unused_gift_of_this_load_is_held_back_during_a_suspend) {
  level_rig rig;
  // Returns the booster's count before, during and after a suspend. A gift that is held back shows
  // as a dip in the middle number.
  const auto through_a_suspend = [&](boost kind) {
    std::vector<int> counts{rig.boosts(kind)};
    rig.host().suspend();
    counts.push_back(rig.boosts(kind));
    rig.host().resume();
    counts.push_back(rig.boosts(kind));
    return counts;
  };

  rig.enter(small_level(), 45);
  // The count of 3 includes one gift from level 45, so 2 is what the suspended app holds.
  EXPECT_THAT(through_a_suspend(boost::enchanter), testing::ElementsAre(3, 2, 3));
  rig.game().info.set_boost_count(boost::arrow, 0);
  // A restart brings no gift: the count stays at 0 instead of rising to 1, and nothing is held
  // back.
  rig.enter(small_level(), 20, true);
  EXPECT_THAT(through_a_suspend(boost::arrow), testing::ElementsAre(0, 0, 0));
  // Boosters that the player owns are not touched by a suspend, even on a level that can give one.
  rig.game().info.set_boost_count(boost::arrow, 2);
  EXPECT_THAT(through_a_suspend(boost::arrow), testing::ElementsAre(2, 2, 2));

  // A fresh start of level 20 adds its gift to the two owned arrows, which makes 3 with one held
  // back.
  rig.begin(small_level(), 20);
  EXPECT_THAT(through_a_suspend(boost::arrow), testing::ElementsAre(3, 2, 3));
  // Arming the arrow already lowers the count from 3 to 2. The gift counts as used from then on,
  // so there is none left to hold back.
  rig->tap("btn_boost_arrow");
  EXPECT_THAT(through_a_suspend(boost::arrow), testing::ElementsAre(2, 2, 2));
}

// Goes through the ways to start a level, each with a level file that lacks nearly all its fields.
// The lives set before the start are also the number expected after the return to the map, so a
// life that was taken must come back, and a start that took none must not earn one.
TEST(scn_game, an_unreadable_level_leads_back_to_the_map_and_gives_back_only_a_life_that_its_start_took) {
  enum class way { maps_play, main_menus_play, without_a_life };
  const struct {
    way start;
    int level, lives;
    const char* name;
  } starts[] = {{way::maps_play, 2, 3, "the map's Play"},
                {way::main_menus_play, 1, 3, "the main menu's Play"},
                {way::main_menus_play, 1, 0, "the main menu's Play with no life"},
                {way::without_a_life, 2, 3, "a start that takes no life"}};
  for (const auto& each : starts) {
    support::shell_rig rig;
    rig.override_resource(fmt::format("level/level_{}.jsn", each.level), R"({"rows": 9})");
    // In the row with 0 lives the main menu still starts the level, and the count must stay at 0
    // afterwards.
    rig.spend_lives_down_to(each.lives);
    if (each.start == way::maps_play) {
      rig.open_map_at(each.level);
      rig.open_level(each.level);
      rig->tap("btn_play");
    } else if (each.start == way::main_menus_play) {
      rig->wait_for_scene(app::scene_name::map);
      rig->tap("btn_play");
    } else {
      rig->start_level(each.level);
    }
    rig->wait_for_scene(rig.game().shell.game_scene_name());
    rig->wait(500ms);
    rig->tap("alert_button_1");

    rig->wait_for_scene(app::scene_name::map);
    EXPECT_EQ(rig.lives(), each.lives) << each.name;
    // Other error lines are allowed, but one has to name the level's file.
    EXPECT_THAT(std::exchange(rig.error_lines, {}),
                testing::Contains(testing::HasSubstr(fmt::format("level_{}.jsn", each.level))))
        << each.name;
  }
}

TEST(scn_game, the_drawers_map_button_leads_to_the_map_which_enters_100_ms_after_it_appears) {
  level_rig rig;
  rig.begin();
  rig->tap("btn_settings");
  rig->tap("btn_back");
  rig->wait_until("the map", [&] { return rig->scene_name() == app::scene_name::map; });
  // The checks at 50 ms and at 150 ms lie on either side of the 100 ms after which the map has
  // entered.
  rig->wait(50ms);
  EXPECT_TRUE(rig.runtime().scenes.is_changing());
  rig->wait(100ms);
  EXPECT_FALSE(rig.runtime().scenes.is_changing());
}

/// Suspends the app while the level's end plays, once the moment has come.
void suspend_at(level_rig& rig, const std::string& sound) {
  rig.begin(won_by_one_swap(4));
  rig->swipe({3, 3}, {3, 4});
  // This looks for one sound since the recording began, so the sound must not have been played on
  // this rig before.
  rig->wait_until(sound, [&] { return rig.times_played(sound) > 0; });
  rig.host().suspend();
}

// What a booked win changes in the saved data, gathered so that a test compares it in one step and
// a mismatch prints all of it.
struct booked_state {
  bool cleared, next_unlocked;
  int stars, score, lives, completions;
  double fortune;

  friend bool operator==(const booked_state&, const booked_state&) = default;
  friend std::ostream& operator<<(std::ostream& out, const booked_state& state) {
    return out << fmt::format(
               "cleared {}, next unlocked {}, stars {}, score {}, lives {}, completions {}, luck {}",
               state.cleared, state.next_unlocked, state.stars, state.score, state.lives, state.completions,
               state.fortune);
  }
};

booked_state saved_state(const level_rig& rig) {
  const app::context& game = rig.game();
  // The "150" in the completions key below is this number as text, so the two must change
  // together.
  constexpr int level = level_rig::plain_number;
  return {.cleared = game.levels.get_level_clear(level),
          .next_unlocked = !game.levels.get_level_locked(level + 1),
          .stars = game.levels.get_level_star_count(level),
          .score = static_cast<int>(game.info.get_level_score(level)),
          .lives = game.lives.get_lives(),
          .completions = game.core.data.get_sub(quorvane::category::sys, "timesoflevel", "150").int_or(0),
          .fortune = game.fortune.fortune()};
}

/// Three failures leave the luck at 90, and a first clear takes 60 of it.
void lose_three_lives_and_gain_luck(level_rig& rig) {
  // A booked win gives a life back, and the tests expect 4 after it. The count can still rise to
  // 5, so a life given twice would show.
  rig.game().lives.consume_lives();
  rig.game().lives.consume_lives();
  for (int failure = 0; failure < 3; ++failure) rig.game().fortune.level_failed(level_rig::plain_number);
}

TEST(scn_game, a_win_is_booked_once_when_the_app_is_suspended_during_the_bonus_and_never_comes_back) {
  level_rig rig;
  lose_three_lives_and_gain_luck(rig);
  suspend_at(rig, "moves_star_shoot");
  // The result is taken before the restart, which replaces the running level that holds it.
  const std::optional<app::level_result> win = rig.level().win_so_far();
  ASSERT_TRUE(win);

  // The app is started anew without a resume, so the win can only come from what the suspend
  // stored.
  rig.restart();
  EXPECT_EQ(saved_state(rig), (booked_state{.cleared = true,
                                            .next_unlocked = true,
                                            .stars = win->stars,
                                            .score = win->score,
                                            .lives = 4,
                                            .completions = 1,
                                            .fortune = 30}));
}

TEST(scn_game, after_a_suspend_during_the_bonus_the_level_won_popup_gives_no_second_life_or_luck) {
  level_rig rig;
  lose_three_lives_and_gain_luck(rig);
  suspend_at(rig, "success");
  rig.host().resume();
  rig->wait_for_popup(app::popup_name::level_clear);
  // A second suspend with the popup already open must not book the win again.
  rig.host().suspend();
  rig.host().resume();

  // Read after the popup has come, so the stored stars and score must match the result as it
  // stands now, not as it stood at the first suspend.
  const app::level_result win = *rig.level().win_so_far();
  EXPECT_EQ(saved_state(rig), (booked_state{.cleared = true,
                                            .next_unlocked = true,
                                            .stars = win.stars,
                                            .score = win.score,
                                            .lives = 4,
                                            .completions = 1,
                                            .fortune = 30}));
  rig->wait(3s);
  rig->tap("btn_next");
  rig->wait_for_scene(app::scene_name::map);
  // The booking at the suspend has already marked the level as cleared, yet the win must still
  // lead on to 151.
  EXPECT_EQ(rig.game().levels.get_current_levelid(), level_rig::plain_number + 1) << "still a first clear";
}

TEST(scn_game, a_win_booked_again_in_the_same_play_stores_only_what_is_better) {
  level_rig rig;
  lose_three_lives_and_gain_luck(rig);
  rig.begin();
  constexpr int level = level_rig::plain_number;
  // All three bookings in the play that first clears the level return false, also the second and
  // third. In a play begun afterwards the result is true.
  EXPECT_FALSE(rig.game().shell.book_win({.stars = 1, .score = 900, .level = level}));
  EXPECT_FALSE(rig.game().shell.book_win({.stars = 3, .score = 800, .level = level}));
  EXPECT_FALSE(rig.game().shell.book_win({.stars = 2, .score = 1000, .level = level}));
  // Stars and score are kept apart: 3 stars come from the second booking and 1000 points from the
  // third. The life, the completion and the loss of luck are counted once for the three.
  EXPECT_EQ(saved_state(rig), (booked_state{.cleared = true,
                                            .next_unlocked = true,
                                            .stars = 3,
                                            .score = 1000,
                                            .lives = 4,
                                            .completions = 1,
                                            .fortune = 30}));

  // A new play counts by itself: lives go from 4 to 5 and completions from 1 to 2, even though its
  // result is worse.
  rig.begin();
  EXPECT_TRUE(rig.game().shell.book_win({.stars = 1, .score = 10, .level = level})) << "a new play";
  EXPECT_EQ(saved_state(rig).lives, 5);
  EXPECT_EQ(saved_state(rig).completions, 2);
}

TEST(scn_game, leaving_at_any_moment_leaves_nothing_running) {
  level_rig rig;
  // Jumps to the title and returns how many objects and timelines are left there. Sounds of the
  // first 200 ms are cleared, since they may belong to the change of scene; after that, 2500 ms
  // must pass in silence.
  const auto what_runs_after_leaving = [&] {
    rig.game().shell.jump_to(app::scene_name::title);
    rig->wait(200ms);
    rig.audio.played.clear();
    rig->wait(2500ms);
    EXPECT_THAT(rig.audio.played, IsEmpty());
    EXPECT_EQ(rig->top_popup(), "");
    return std::pair(rig.stage().object_count(), quorvane::c_timeline::playing_count(rig.stage()));
  };
  rig.enter(small_level());
  // Leaving a level that has only just been entered gives the numbers that the later exits must
  // match.
  const auto at_rest = what_runs_after_leaving();

  for (const auto* sound : {"match_target", "moves_star_shoot"}) {
    rig.begin(won_by_one_swap(6));
    rig->swipe({3, 3}, {3, 4});
    // The count starts from nothing in each round, because the last leaving cleared the sounds and
    // checked that none followed.
    rig->wait_until(sound, [&] { return rig.times_played(sound) > 0; });
    EXPECT_EQ(what_runs_after_leaving(), at_rest) << sound;
  }
}

}  // namespace
}  // namespace game
