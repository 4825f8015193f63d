/*
 * Turns the display tree into answers about what is shown: the controls and whether a touch can
 * reach them, the map's trail, the level on the board and the arrow's cells. Two functions also
 * act on those answers, by touching what a tutorial step points at or by dragging the map to a
 * level. Nothing is kept between calls, so a pointer handed out holds only as long as the scene it
 * was read from.
 */
#include "whole_game/sights.hpp"

#include <algorithm>
#include <cmath>

#include "map/scn_map.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;
using platform::display_object;

bool listens(const display_object& object) {
  return object.touched.size() > 0 || object.tapped.size() > 0;
}

// A hidden or fully transparent object takes its whole branch with it, so a visible child of a
// hidden group is not found.
void collect_controls(display_object& object, std::vector<display_object*>& found) {
  if (!object.isVisible || object.alpha <= 0) return;
  if (listens(object)) found.push_back(&object);
  if (const platform::group* parent = object.as_group()) {
    for (std::size_t i = 0, count = parent->child_count(); i < count; ++i) {
      collect_controls(parent->child(i), found);
    }
  }
}

}  // namespace

std::vector<display_object*> controls_below(display_object& top) {
  std::vector<display_object*> found;
  collect_controls(top, found);
  return found;
}

std::optional<platform::point> free_spot_of(display_object& control) {
  const platform::point middle = control.content_bounds().center();
  if (!control.stage().content_rect().contains(middle)) return {};
  // The receivers come topmost first, so a listener met before the control would take the touch.
  // Objects that do not listen are passed over.
  for (const auto& each : platform::touch_router::receivers_at(control.stage().top(), middle)) {
    if (each.get() == &control) return middle;
    if (listens(*each)) break;
  }
  return {};
}

const app::level_trail* shown_trail(support::game_rig& rig) {
  const auto* map = dynamic_cast<app::scn_map*>(rig.runtime().scenes.current());
  return map && map->trail() ? &*map->trail() : nullptr;
}

game::cls_game* shown_level(support::game_rig& rig) {
  const auto* scene = dynamic_cast<game::scn_game*>(rig.runtime().scenes.current());
  return scene ? scene->obj_game() : nullptr;
}

std::vector<game::cell> arrow_targets(const game::cls_m3_gamecore& engine) {
  auto cells = engine.map().grids_where(game::mod_grid::valid);
  std::erase_if(cells, [&](game::cell at) { return !engine.arrow_can_use(at); });
  return cells;
}

// Needs a level on the screen with a tutorial step shown. The touches go straight to the host,
// because the driver's tap by name would first wait out its interval. Of several actions only the
// first is done, and a step without any is answered by its button, if there is one.
void answer_tutorial(support::game_rig& rig) {
  const quorvane::mod_tutorial& tutorial = *rig->level().tutorial();
  const auto& actions = tutorial.shown_step()->actions;
  if (actions.empty()) {
    if (const quorvane::tui_node button = rig->find("btn_action")) rig.host().tap(*button);
  } else if (const auto& action = actions.front(); action.type == quorvane::tutorial_action::kind::drag) {
    rig.host().drag(tutorial.resolve(action.begin).center(), tutorial.resolve(action.end).center());
  } else {
    rig.host().tap(tutorial.resolve(action.begin).center());
  }
}

void tap_level(support::game_rig& rig, int level) {
  const platform::size screen = rig.stage().content_size();
  const platform::point middle = screen.center();
  const quorvane::tui_node button = shown_trail(rig)->button(level);
  // Read anew at each call, since every drag moves the button. Without a button the middle stands
  // in for it, so no drag is made.
  const auto place = [&] { return button ? button->local_to_content({}) : middle; };

  for (float before = INFINITY; std::abs(place().y - middle.y) > screen.height / 6;) {
    // A drag that moved the button by less than one unit means the map has ended. INFINITY keeps
    // this from stopping the first round.
    if (std::abs(std::exchange(before, place().y) - place().y) < 1) break;
    // At most a third of the screen for each drag. On a height of 1200, a button at 1100 is 500
    // below the middle, and the map is pulled up by 400.
    const float pull = std::clamp(middle.y - place().y, -screen.height / 3, screen.height / 3);
    rig.host().drag(middle, middle + platform::point{0, pull}, 12);
    rig->wait(2s);
  }
  rig->tap(place());
}

}  // namespace whole_game
