/*
 * Builds the sprite for an element value and keeps it idling. load_element() picks the layout,
 * adds what the value needs and starts the loop after the opening sequence. The loop's timeline is
 * attached to the sprite, so play_loop_ani() and cancel_loop_ani() need nothing but the sprite to
 * find it.
 */
#include "game/screen/view/element_sprite.hpp"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/model/mod_grid.hpp"

namespace game {
namespace {

using namespace mod_grid;
using quorvane::tui_node;

constexpr std::string_view perch_id = "perch";

struct idle_loop : platform::attachment {
  quorvane::c_timeline loop_timeline;
};

/// The number in the name of the value's layout.
std::optional<int> layout_code(int value) {
  const int type = element_type(value);
  if (element_is_basic(value)) {
    // Without a bubble only lit or not lit matters, so all other states of a type share two
    // layouts.
    return has_bubble(value) ? value : make_element_int_value(is_lit(value) ? 1 : 0, type);
  }
  if (element_is_barrel(value) || element_is_block(value) || element_is_multiplier(value)) return value;
  // The status is left out of the name here; a jar shows it as its count instead.
  if (element_is_jar(value) || element_is_sower(value)) return type;
  return {};
}

/// From 0.8 to 1.2, and far from the last few: sprites that are made together must not blink together.
float own_pace(const platform::display_object& sprite) {
  // Steps of the golden ratio spread the fractions: child counts 1, 2 and 3 give about 1.05, 0.89
  // and 1.14. The sprite must have a parent.
  const double turn = static_cast<double>(sprite.parent()->child_count()) * std::numbers::phi;
  return static_cast<float>(0.8 + 0.4 * (turn - std::floor(turn)));
}

}  // namespace

tui_node load_element(quorvane::mgr_tui& tui, const tui_node& parent, int element_int_value) {
  const auto code = layout_code(element_int_value);
  if (!code) return {};
  tui_node sprite = tui.loadtui(parent, fmt::format("ccb/elements/element_{}.tui", *code));
  if (!sprite) return {};

  if (element_is_jar(element_int_value)) {
    sprite.set_child_text("lbl_count", element_status(element_int_value));
  }
  // The perch has to exist before the bee, which is loaded into it.
  if (element_is_sower(element_int_value) && sprite.as_group()) sprite.as_group()->add().id = perch_id;
  if (has_bee(element_int_value)) {
    tui.loadtui(perch_of(sprite), "ccb/elements/element_bee.tui", {}, {.root_no_pos = true});
  }

  // Attached before anything plays, because play_loop_ani() does nothing without it.
  sprite->attach<idle_loop>();
  // A landing cuts the opening sequence short, and the sprite must idle all the same.
  const auto opening = sprite.play_autoplay(1, [sprite](quorvane::timeline_event) { play_loop_ani(sprite); });
  // With no opening sequence to wait for, the loop starts right away.
  if (opening.count() == 0) play_loop_ani(sprite);
  return sprite;
}

void play_loop_ani(const tui_node& sprite, quorvane::timeline_callback callback) {
  auto* idle = sprite ? sprite->attached<idle_loop>() : nullptr;
  const auto sequence = sprite.getSequenceId("loop");
  if (!idle || idle->loop_timeline || !sequence) return;

  idle->loop_timeline = quorvane::c_timeline(*sprite);
  sprite.fillTimeLineSet(idle->loop_timeline, *sequence);
  idle->loop_timeline.set_speed(own_pace(*sprite));
  idle->loop_timeline.play(quorvane::forever, std::move(callback));
}

void cancel_loop_ani(const tui_node& sprite) {
  if (auto* idle = sprite ? sprite->attached<idle_loop>() : nullptr) {
    // Leaves an empty timeline behind, so that play_loop_ani() can start the loop again.
    std::exchange(idle->loop_timeline, {}).cancel();
  }
}

tui_node perch_of(const tui_node& hive) {
  return hive.tui_all(perch_id);
}

tui_node bee_of(const tui_node& hive) {
  const auto sitting = perch_of(hive).children();
  return sitting.empty() ? tui_node{} : sitting.front();
}

}  // namespace game
