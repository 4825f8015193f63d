/*
 * Puts the screen and the rules engine's state into the same short phrases and compares the two
 * collections. look_at_board reads sprites from the display tree, expected_board derives phrases
 * from the map, and add_goals adds to both sides. Phrases match letter for letter, so the wording
 * in describe and in element_name and expected_board has to change together. Whatever is left over
 * on one side becomes a fault in screen_faults.
 */
#include "drive/screen_check.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "game/screen/view/board_geometry.hpp"

namespace tools {
namespace {

using namespace game::mod_grid;
using quorvane::tui_node;

/// Each thing on the screen in a few words, such as "element_53 [7] at 2,4".
using sights = std::multiset<std::string>;

// Takes what stands before the first dot. Without a dot, find gives npos and substr returns the
// whole id.
std::string layout_name(const tui_node& node) {
  const std::string full_id = node.get_full_id();
  return full_id.substr(0, full_id.find('.'));
}

// The g format drops trailing zeros, so 2.0 becomes "2" and equals a cell's column. A sprite stuck
// halfway gives "2.5" and matches no cell.
std::string at_cell(std::string_view what, float x, float y) {
  return fmt::format("{} at {:g},{:g}", what, x, y);
}

/// The other layouts that lie within the node, such as a hive's bee.
std::string guests_of(const tui_node& node, const std::string& host) {
  std::string guests;
  for (const tui_node& child : node.children()) {
    // A guest is the root of a layout other than the host's. It is named and not searched further;
    // other children are searched for guests deeper down.
    const bool is_guest = child.id() == "root" && layout_name(child) != host;
    guests += is_guest ? " with " + layout_name(child) : guests_of(child, host);
  }
  return guests;
}

// expected_board has no phrase with "popped", "faded" or "scaled", so a sprite left in such a
// state shows up as a fault.
std::string describe(const tui_node& sprite) {
  std::string what = layout_name(sprite);
  if (const tui_node count = sprite.tui_all("lbl_count"); count.is_visible()) {
    what += " [" + count.getText() + "]";
  }
  if (const tui_node cover = sprite.tui_all("bb"); cover && !cover.is_visible()) what += " popped";
  what += guests_of(sprite, layout_name(sprite));
  if (!sprite.is_visible()) what += " hidden";
  if (sprite->alpha != 1) what += " faded";
  if (sprite->xScale != 1 || sprite->yScale != 1) what += " scaled";
  // Turns a position into a cell number: a sprite 1.5 grid sizes from the edge gives 2.
  return at_cell(what, sprite->x / game::grid_size + 0.5F, sprite->y / game::grid_size + 0.5F);
}

sights look_at_board(const game::board_sprites& board) {
  sights seen;
  for (platform::display_object* layer : board.children()) {
    // The background has no counterpart in expected_board, so its children would all be reported.
    if (layer == &board.obj_board_bg_view) continue;
    for (const tui_node& sprite : tui_node(layer).children()) seen.insert(describe(sprite));
  }
  return seen;
}

std::string element_name(int v) {
  // The status in brackets has to equal the text of the sprite's lbl_count label.
  if (element_is_jar(v)) return fmt::format("element_{} [{}]", element_type(v), element_status(v));
  if (element_is_sower(v)) return has_bee(v) ? "element_70 with element_bee" : "element_70";
  return fmt::format("element_{}", element_int_value(v));
}

sights expected_board(const game::cls_m3_map& map) {
  sights wanted;
  // One cell can add up to three phrases: its element, its net and its frame.
  for (const game::cell at : map.grids_where(valid)) {
    const auto add = [&](const std::string& what) {
      wanted.insert(at_cell(what, static_cast<float>(at.x), static_cast<float>(at.y)));
    };
    const int v = map.get(at);
    if (element_type(v) >= ELEMENT_TYPE_BASIC_BEGIN) add(element_name(v));
    if (has_net(v)) add("frame_net");
    if (frame_type(v) != 0) {
      // Mud that is not upright is expected to have a sprite that is hidden, not to have none.
      add(fmt::format("frame_{}{}", frame_type(v), is_mud(v) && !is_upright_mud(v) ? " hidden" : ""));
    }
  }
  return wanted;
}

void add_goals(const game::scn_game& scene, sights& seen, sights& wanted) {
  const game::board_snapshot state = scene.obj_game()->engine().get_data();
  int index = 0;
  for (const game::goal& goal : state.challenge) {
    // The slots are numbered from 1, hence the increment before use.
    const tui_node slot = scene.layout().tui_all(fmt::format("grp_item{}", ++index));
    const int collected = state.collections.at(goal.element);
    wanted.insert(
        fmt::format("goal {}: {}/{}{}", index, collected, goal.count, collected >= goal.count ? " met" : ""));
    // The goal's text may stand in either label, and the one that is shown counts. With neither
    // shown, the wanted phrase is reported as missing.
    for (const auto* id : {"text_w", "text_y"}) {
      if (const tui_node label = slot.tui_all(id); label && label->is_shown()) {
        seen.insert(fmt::format("goal {}: {}{}", index, label.getText(),
                                slot.tui_all("ok").is_visible() ? " met" : ""));
      }
    }
  }
}

}  // namespace

std::vector<std::string> screen_faults(const game::scn_game& scene) {
  const game::cls_m3_gamecore& engine = scene.obj_game()->engine();
  sights seen = look_at_board(scene.obj_game()->view().board());
  sights wanted = expected_board(engine.map());
  add_goals(scene, seen, wanted);
  // The bombs of a won level count the label down, while the engine keeps the moves for the score.
  if (!engine.state().goals.all_met()) {
    seen.insert("moves: " + scene.layout().tui_all("lbl_moves").getText());
    wanted.insert(fmt::format("moves: {}", engine.moves()));
  }

  std::vector<std::string> faults;
  // set_difference needs sorted input, which a multiset gives, and it respects duplicates: two
  // equal sprites against one wanted leave one over. A wrong count on a jar yields two lines, one
  // for the phrase missing and one for the phrase in its place.
  const auto report = [&faults](const sights& these, const sights& those, std::string_view verdict) {
    std::vector<std::string> only;
    std::ranges::set_difference(these, those, std::back_inserter(only));
    for (const std::string& each : only) faults.push_back(fmt::format("{}: {}", verdict, each));
  };
  report(wanted, seen, "missing");
  report(seen, wanted, "should not be there");
  return faults;
}

}  // namespace tools
