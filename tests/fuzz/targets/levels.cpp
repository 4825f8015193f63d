/*
 * Plays a level or tutorial whose text is the fuzzer's input. One target drives the bare engine
 * for several moves, another plays the level in the whole game with fewer moves, and the third
 * feeds the tutorial of level 1. The two level targets first parse the input and give up quietly
 * if the parser refuses it. The random sources created here have fixed seeds, so that a found
 * input can be repeated.
 */
#include <optional>

#include "fuzz/targets/target.hpp"
#include "game_support/game_rig.hpp"

namespace fuzz {
namespace {

using namespace std::chrono_literals;

/// Late enough for bombs and boosters, and without a tutorial.
constexpr int level_number = 100;
constexpr int moves_in_engine = 8;
constexpr int moves_on_screen = 2;

// A level_error is a proper refusal and no finding. Any other exception passes through to the
// fuzzer.
std::optional<game::level_obj> parse(std::string_view input) {
  try {
    return game::parse_level_text(input, "input");
  } catch (const game::level_error&) {
    return std::nullopt;
  }
}

// Takes the animation data after each successful check and goes on until the board has come to
// rest. Moves and items are followed by this, so the next one meets a settled board.
void settle(game::cls_m3_gamecore& engine) {
  while (engine.check(true)) engine.get_ani_data();
}

}  // namespace

void play_level_in_engine(std::string_view input) {
  const auto level = parse(input);
  if (!level) return;

  quorvane::mod_random random(1);
  game::cls_m3_gamecore engine(
      {.level_data = *level,
       .level = level_number,
       .level_start_handle_level_fortune =
           [](int, const game::fortune_tuning& tuning) { return tuning.fortune_y1(); }},
      random);
  quorvane::RandomObj whims(1);
  settle(engine);
  // Aims at the middle of the board: nine columns give column 5.
  engine.use_item(game::item::arrow, {(level->cols + 1) / 2, (level->rows + 1) / 2});
  settle(engine);
  // Ends early when the engine has no hint, as there may be no move left to pick.
  for (int move = 0; move < moves_in_engine && engine.get_hint(); ++move) {
    const game::cell_swap swap = tools::random_player(engine, whims);
    engine.move(swap.from, swap.to);
    settle(engine);
  }
  engine.use_item(game::item::moremoves);
  engine.use_item(game::item::lightall);
  settle(engine);
  engine.get_levelstars_and_score(true);
  engine.get_check_score();
}

void play_level_on_screen(std::string_view input) {
  // Parsing first spares the cost of a whole game for a text that would be refused anyway.
  if (!parse(input)) return;

  support::game_rig rig;
  // The level's file has to be replaced before the level starts and reads it.
  rig.override_resource("level/level_" + std::to_string(level_number) + ".jsn", input);
  rig->start_level(level_number);
  for (int move = 0; move < moves_on_screen; ++move) {
    hurry(rig, 20s, 60);
    paint(rig);
    const game::cls_m3_gamecore& engine = rig->level().engine();
    if (engine.get_hint()) {
      quorvane::RandomObj whims(1);
      const game::cell_swap swap = tools::random_player(engine, whims);
      rig->swipe(swap.from, swap.to);
    }
  }
  hurry(rig, 20s, 60);
  // Errors that the game has caught and logged would otherwise go unnoticed by the fuzzer.
  rethrow_logged_exceptions(rig.error_lines);
}

void play_tutorial(std::string_view input) {
  support::game_rig rig;
  rig.override_resource("tutorial/tutorial_1.jsn", input);
  rig->start_level(1);
  for (int step = 0; step < 3; ++step) {
    hurry(rig, 8s, 24);
    paint(rig);
    rig->swipe({4, 4}, {4, 5});
    // The button is not there at each step, so it is looked up every time.
    if (rig->find("btn_action")) rig.host().tap(*rig->find("btn_action"));
  }
  rethrow_logged_exceptions(rig.error_lines);
}

}  // namespace fuzz
