/*
 * Draws values for new elements in two stages, first the types and then the bubbles laid over some
 * of them. The draws share the seeded state.obj_random, so their number and order must stay fixed
 * for a seed to replay the same game. The first fill uses the same path, then blends each value
 * with what its placeholder prescribes.
 */
#include "game/model/rules/new_elements.hpp"

#include <algorithm>
#include <utility>

#include "game/model/rules/random_pick.hpp"

namespace game::rules {
namespace {

using namespace mod_grid;

constexpr int largest_fill_seed = 999'999;

void draw_evenly(play_state& state, std::vector<int>& values) {
  for (int& value : values) value = pick_one(state.obj_random, state.level->element_types);
}

void draw_with_luck(play_state& state, std::vector<int>& values) {
  const level_obj& level = *state.level;
  std::vector<int> lucky;
  std::vector<int> others;
  for (const int type : level.element_types) {
    const auto serves = [type](const goal& wanted) { return is_fortune_match(type, wanted.element); };
    (std::ranges::any_of(level.challenge, serves) ? lucky : others).push_back(type);
  }

  const fortune_tuning& tuning = level.tuning;
  // With fortune 5, fortune_y2 10 and fortune_q1 20 the tilt is 100 + 5 * 20 / 10 = 110. If 2 of 5
  // types are lucky, their chance is 110 * 2 / 5 = 44 percent, against 40 for an even draw.
  // Fortune beyond fortune_y2 adds nothing, and fortune_y2 must not be 0.
  const double tilt =
      100 + std::min(state.fortune, tuning.fortune_y2) * tuning.fortune_q1 / tuning.fortune_y2;
  const double lucky_percent =
      tilt * static_cast<double>(lucky.size()) / static_cast<double>(level.element_types.size());
  for (int& value : values) {
    // The draw comes first, so it is made even when `others` is empty. Neither pick meets an empty
    // list: without lucky types the percentage is 0, which a draw from 1 cannot reach.
    const bool is_lucky = state.obj_random.random(1, 100) <= lucky_percent || others.empty();
    value = pick_one(state.obj_random, is_lucky ? lucky : others);
  }
}

/// How many of the next new elements get a bubble, to keep the board within the level's bounds.
int get_gen_bubble_count(play_state& state) {
  const level_obj& level = *state.level;
  if (!level.bubble) return 0;

  // With total 20, 17 popped, bounds 2 to 5 and 1 on the board, 3 are still to pop. The board may
  // then hold 2 to 3, so 1 or 2 are added. A board already at its limit gives 0 for both ends.
  const bubble_supply& supply = *level.bubble;
  const int still_to_pop = supply.total - state.bubble_clear;
  const int on_board = state.map.get_bubble_count();
  const int most = std::min(supply.maximum, still_to_pop);
  const int least = std::min(supply.minimum, still_to_pop);
  const int high = std::max(0, most - on_board);
  const int low = std::max(0, least - on_board);
  const int count = state.obj_random.random(low, high);

  if (state.log && state.log->debug_on()) {
    for (const auto& [name, value] : {std::pair{"bubble_total", supply.total},
                                      {"board_count", on_board},
                                      {"bubble_clear", state.bubble_clear},
                                      {"board_count_max", most},
                                      {"board_count_min", least},
                                      {"gen_max", high},
                                      {"gen_min", low},
                                      {"gen_count", count}}) {
      state.log->debug("{}\t{}", name, value);
    }
  }
  return count;
}

void add_bubbles(play_state& state, std::vector<int>& values) {
  const int bubbles = get_gen_bubble_count(state);
  if (bubbles == 0) return;

  const int count = static_cast<int>(values.size());
  for (const int position : state.obj_random.random_unique_int_array(1, count, bubbles)) {
    int& value = values[position - 1];
    // Positions count from 1. One that falls on a non-basic element is passed over, so fewer
    // bubbles than drawn may appear.
    if (element_is_basic(value)) value = make_element_int_value(ELEMENT_STATUS_BUBBLED, element_type(value));
  }
}

/// The element that a placeholder becomes: the drawn one, with the placeholder's own bubble and light.
int fill_placeholder(int placeholder, int drawn, const std::vector<int>& types,
                     quorvane::mod_random& random) {
  const auto own_or_drawn = [&](int (*digit)(int)) {
    // A digit that the placeholder sets wins; 0 leaves it to the drawn element.
    return digit(digit(placeholder) != 0 ? placeholder : drawn);
  };
  const int status_a = own_or_drawn(element_status_a);
  int type = element_type(drawn);
  // A barrel cannot sit in a bubble, so the type is drawn again. The loop needs at least one type
  // in the list that is not a barrel. Using system_random() leaves the seeded sequence untouched.
  while (status_a == 1 && element_is_barrel(type)) {
    type = element_type(types[random.system_random(1, static_cast<int>(types.size())) - 1]);
  }
  return make_element_int_value(status_a, own_or_drawn(element_status_b), type);
}

}  // namespace

std::vector<int> gen_newelements(play_state& state, int count) {
  std::vector<int> values(count);
  // An even draw takes one number for each value and a lucky one takes two, so this choice also
  // shifts the draws that follow.
  if (state.fortune == 0) {
    draw_evenly(state, values);
  } else {
    draw_with_luck(state, values);
  }
  add_bubbles(state, values);
  return values;
}

int draw_fill_seed(quorvane::mod_random& random) {
  return random.random(1, largest_fill_seed);
}

void init_fill(play_state& state, quorvane::mod_random& random) {
  const std::vector<cell> placeholders = state.map.get_grids_of_element_type(ELEMENT_TYPE_RANDOM);
  std::vector<int> values = gen_newelements(state, static_cast<int>(placeholders.size()));
  // Values are used from the end, so the first placeholder gets the last one drawn.
  for (const cell at : placeholders) {
    const int element =
        fill_placeholder(state.map.get(at), values.back(), state.level->element_types, random);
    state.map.set_grid_element_int_value(at, element);
    values.pop_back();
  }
}

}  // namespace game::rules
