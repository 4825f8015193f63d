// The cell codec. A cell is one decimal number, its `int_value`; read from the left:
//
//   frame status | frame flag (1) | frame type (2) | status A (1) | status B (1) | element type (2)
//
// The last four digits are the element, which falls and is swapped; the rest is the frame, which stays put.
// 0 is a hole in the board.
#pragma once

#include <string>

namespace game::mod_grid {

inline constexpr int HOLE = 0;
/// What a read off the board gives. Never stored.
inline constexpr int OFF_BOARD = -1;

inline constexpr int FRAME_FLAG_GEN = 1;  ///< New elements enter the board here.
inline constexpr int FRAME_FLAG_NET = 2;  ///< The element matches but cannot move.
inline constexpr int FRAME_FLAG_POOL = 3;

inline constexpr int FRAME_TYPE_MUD = 1;
inline constexpr int FRAME_TYPE_POOL = 3;
inline constexpr int FRAME_TYPE_FIELD_BEGIN = 80;
inline constexpr int FRAME_TYPE_FIELD_END = 89;

/// The frame statuses of mud, which goes from upright to splashed, to drying, to upright.
inline constexpr int MUD_UPRIGHT = 0;
inline constexpr int MUD_DRYING = 1;
inline constexpr int MUD_SPLASHED = 2;

inline constexpr int ELEMENT_TYPE_EMPTY = 1;
inline constexpr int ELEMENT_TYPE_RANDOM = 2;     ///< In a layout: drawn when the level starts.
inline constexpr int ELEMENT_INT_VALUE_NEW = 10;  ///< A new element while it falls, before it is drawn.
inline constexpr int ELEMENT_TYPE_BASIC_BEGIN = 10;
inline constexpr int ELEMENT_TYPE_BASIC_15 = 15;  ///< What bees drop; they never drop onto it.
inline constexpr int ELEMENT_TYPE_BASIC_18 = 18;  ///< What barrel 28 hatches; pools do not trap it.
inline constexpr int ELEMENT_TYPE_BASIC_END = 19;
inline constexpr int ELEMENT_TYPE_PART_BEGIN = 20;  ///< Barrels: a match of them makes one basic element.
inline constexpr int ELEMENT_TYPE_PART_28 = 28;
inline constexpr int ELEMENT_TYPE_PART_END = 29;
inline constexpr int ELEMENT_TYPE_MOVABLE_END = 39;
inline constexpr int ELEMENT_TYPE_BLOCK_BEGIN = 40;  ///< Status: hits left.
inline constexpr int ELEMENT_TYPE_BUD = 41;
inline constexpr int ELEMENT_TYPE_WEED = 44;
inline constexpr int ELEMENT_TYPE_BLOCK_END = 49;
inline constexpr int ELEMENT_TYPE_JAR_BEGIN = 50;  ///< Status: room left.
inline constexpr int ELEMENT_TYPE_JAR_END = 59;
inline constexpr int ELEMENT_TYPE_TIMES_BEGIN = 60;  ///< Multipliers. Status: the factor.
inline constexpr int ELEMENT_TYPE_TIMES_END = 69;
inline constexpr int ELEMENT_TYPE_SOWER = 70;  ///< A hive. Status A: drop colour; status B 1: bee at home.
inline constexpr int ELEMENT_TYPE_ADD_TO_SPROUT = 70;  ///< From a colour to the goal of its field.
inline constexpr int ELEMENT_TYPE_GROW_BEGIN = 80;
inline constexpr int ELEMENT_TYPE_GROW_END = 89;
inline constexpr int ELEMENT_TYPE_BUBBLE = 90;
inline constexpr int ELEMENT_TYPE_BOMB = 91;

/// The element status of an unlit element in a bubble.
inline constexpr int ELEMENT_STATUS_BUBBLED = 10;

// Fields of a whole cell value. Those of the element also read a bare element value or type.

constexpr bool valid(int v) {
  return v != HOLE;
}
constexpr int frame_int_value(int v) {
  return v / 10'000;
}
constexpr int frame_status(int v) {
  return v / 10'000'000;
}
constexpr int frame_flag(int v) {
  return v / 1'000'000 % 10;
}
constexpr int frame_type(int v) {
  return v / 10'000 % 100;
}
constexpr int element_int_value(int v) {
  return v % 10'000;
}
constexpr int element_type(int v) {
  return v % 100;
}
constexpr int element_status(int v) {
  return v % 10'000 / 100;
}
constexpr int element_status_a(int v) {
  return v % 10'000 / 1'000;
}
constexpr int element_status_b(int v) {
  return v % 1'000 / 100;
}

constexpr int frame_type_from_frame_int_value(int fi) {
  return fi % 100;
}
constexpr int frame_flag_from_frame_int_value(int fi) {
  return fi / 100 % 10;
}
constexpr int element_type_from_element_int_value(int e) {
  return e % 100;
}
constexpr int element_status_from_element_int_value(int e) {
  return e / 100;
}
constexpr int element_status_from_ab(int a, int b) {
  return a * 10 + b;
}

constexpr int make_element_int_value(int status, int type) {
  return status * 100 + type;
}
constexpr int make_element_int_value(int a, int b, int type) {
  return make_element_int_value(element_status_from_ab(a, b), type);
}
constexpr int make_int_value(int fi, int e) {
  return fi * 10'000 + e;
}
constexpr int make_int_value(int fi, int status, int type) {
  return make_int_value(fi, make_element_int_value(status, type));
}
constexpr int make_int_value(int fs, int ff, int ft, int status, int type) {
  return make_int_value(fs * 1'000 + ff * 100 + ft, status, type);
}

// Kinds of element and frame. All are false for OFF_BOARD.

constexpr bool element_type_between(int v, int first, int last) {
  return element_type(v) >= first && element_type(v) <= last;
}
constexpr bool element_is_empty(int v) {
  return element_type(v) == ELEMENT_TYPE_EMPTY;
}
constexpr bool element_is_basic(int v) {
  return element_type_between(v, ELEMENT_TYPE_BASIC_BEGIN, ELEMENT_TYPE_BASIC_END);
}
constexpr bool element_is_barrel(int v) {
  return element_type_between(v, ELEMENT_TYPE_PART_BEGIN, ELEMENT_TYPE_PART_END);
}
constexpr bool element_is_block(int v) {
  return element_type_between(v, ELEMENT_TYPE_BLOCK_BEGIN, ELEMENT_TYPE_BLOCK_END);
}
constexpr bool element_is_jar(int v) {
  return element_type_between(v, ELEMENT_TYPE_JAR_BEGIN, ELEMENT_TYPE_JAR_END);
}
constexpr bool element_is_multiplier(int v) {
  return element_type_between(v, ELEMENT_TYPE_TIMES_BEGIN, ELEMENT_TYPE_TIMES_END);
}
constexpr bool element_is_sower(int v) {
  return element_type(v) == ELEMENT_TYPE_SOWER;
}
constexpr bool element_is_flower(int v) {
  return element_int_value(v) == ELEMENT_TYPE_BUD;
}
constexpr bool element_can_match(int v) {
  return element_type_between(v, ELEMENT_TYPE_BASIC_BEGIN, ELEMENT_TYPE_PART_END);
}
constexpr bool element_can_move(int v) {
  return element_type_between(v, ELEMENT_TYPE_BASIC_BEGIN, ELEMENT_TYPE_MOVABLE_END);
}

constexpr bool has_net(int v) {
  return frame_flag(v) == FRAME_FLAG_NET;
}
constexpr bool is_generator(int v) {
  return frame_flag(v) == FRAME_FLAG_GEN;
}
constexpr bool is_pool(int v) {
  return frame_type(v) == FRAME_TYPE_POOL;
}
constexpr bool is_mud(int v) {
  return frame_type(v) == FRAME_TYPE_MUD;
}
constexpr bool is_upright_mud(int v) {
  return is_mud(v) && frame_status(v) == MUD_UPRIGHT;
}
constexpr bool is_field(int v) {
  return frame_type(v) >= FRAME_TYPE_FIELD_BEGIN && frame_type(v) <= FRAME_TYPE_FIELD_END;
}

constexpr bool grid_can_move(int v) {
  return element_can_move(v) && !has_net(v);
}
constexpr bool can_move(int v) {
  return grid_can_move(v);
}

/// These two speak of basic elements and barrels; other kinds use the status digits as a number.
constexpr bool has_bubble(int v) {
  return element_status_a(v) == 1;
}
constexpr bool is_lit(int v) {
  return element_status_b(v) == 1;
}

constexpr bool has_bee(int v) {
  return element_is_sower(v) && element_status_b(v) == 1;
}
constexpr int element_points(int v) {
  return is_lit(v) ? 2 : 1;
}

/// Whether the element is drawn on the front layer.
constexpr bool should_put_front(int v) {
  return !element_is_basic(v) || element_status_a(v) != 0;
}

constexpr int barrel_to_basic(int v) {
  return v - 10;
}
/// The plain basic element that has the colour (the last digit) of `code`.
constexpr int basic_of_colour(int code) {
  return ELEMENT_TYPE_BASIC_BEGIN + code % 10;
}

/// Whether the jar or field `code` accepts the element `type`. Codes that end in 0 accept every type.
constexpr bool is_match(int code, int type) {
  return code % 10 == 0 || basic_of_colour(code) == type;
}

/// Whether luck favours the element `code` for the sake of the goal `goal_code`.
constexpr bool is_fortune_match(int code, int goal_code) {
  return !element_is_block(code) && !element_is_block(goal_code) && code % 10 == goal_code % 10;
}

/// Every field of a cell by name, for debugging.
std::string get_info_str(int v);

}  // namespace game::mod_grid
