/*
 * Moves title banners in and out, places nodes above the bottom ad, fills labels that several
 * screens share and resolves resource paths. The functions keep no state of their own: each works
 * on the node, layout or context it is given. Hiding with a slide works on a picture of the
 * banner, so the banner itself is hidden at once and can be shown again without waiting.
 */
#include "mod_game_utils.hpp"

#include <utility>

#include "platform/display/image.hpp"

namespace app::mod_game_utils {
namespace {

using quorvane::tui_node;

constexpr platform::milliseconds slide_time{500};

}  // namespace

void hide_scene_banner(const tui_node& banner, std::function<void()> on_done) {
  if (!banner) return;
  platform::stage& stage = banner->stage();
  // The place and the picture must both be taken while the banner is still visible, so this comes
  // before set_visible(false).
  const platform::rect box = stage.on_screen_bounds(*banner);
  auto& still = stage.root().add<platform::image>(stage.capture(*banner));
  // With its anchor at the top-left corner, the still lies exactly over the banner's box.
  still.set_anchor(0, 0);
  still.set_position({box.left, box.top});

  // For content 100 high the still ends at -150, wholly above the screen's top edge with 50 to
  // spare.
  const float out_of_sight = -1.5F * banner->content_bounds().height;
  banner.set_visible(false);
  const auto finish = [&still, banner, on_done = std::move(on_done)] {
    still.remove_self();
    // The banner may be gone by the end of the slide, and then on_done is not run.
    if (banner && on_done) on_done();
  };
  stage.transitions().to(still, {.time = slide_time, .y = out_of_sight, .onComplete = finish});
}

void show_scene_banner(const tui_node& banner, std::function<void()> on_done) {
  if (!banner) return;
  // Already there: no slide, but the caller still gets its on_done, at once.
  if (banner.is_visible()) {
    if (on_done) on_done();
    return;
  }
  banner.set_visible(true);
  // Slides from one banner height above the top to where the layout has placed it.
  banner->stage().transitions().from(
      *banner, {.time = slide_time, .y = -banner->content_bounds().height, .onComplete = std::move(on_done)});
}

void hide_scene_banner_on_create(const tui_node& banner, const std::function<void()>& on_done) {
  if (!banner) return;
  banner.set_visible(false);
  if (on_done) on_done();
}

void set_smartbanner_height(const context& game, const tui_node& node) {
  const auto kind = node.tui_type();
  // Other kinds of node stay where they are.
  if (kind != quorvane::tui_kind::button && kind != quorvane::tui_kind::group) return;
  // On a stage 960 high with 50 kept for the ad, a node 80 high gets y = 830.
  node->y = game.runtime.stage.content_size().height - game.core.device.get_smartbanner_height() -
            node->content_bounds().height;
}

void set_version_corner(const context& game, const tui_node& layout) {
  layout.set_child_text("lbl_ver", game.lang.getString("getVer", game.facade.get_app_info("ver_string")));
  if (const tui_node admin = layout.tui_all("btn_admin")) game.facade.dbg_set_back_door_button(*admin);
}

void show_points(const context& game, const tui_node& layout) {
  layout.set_child_text("lbl_gold", game.facade.get_point());
}

bool changes_points(const quorvane::framework_event& event) {
  // A point event decides alone, by its success; an ad counts only once its task is done.
  if (const auto* spent = std::get_if<quorvane::point_event>(&event)) return spent->is_succeed;
  const auto* ad = std::get_if<quorvane::ad_event>(&event);
  return ad && ad->type == quorvane::ad_event::kind::task_done;
}

quorvane::mgr_lives::label label_of(const tui_node& layout, std::string_view id) {
  // The label is looked up once, here, and kept in the returned function.
  return [label = layout.tui_all(id)](const std::string& text) { label.setText(text); };
}

std::string game_res(const context& game, std::string_view path) {
  // Both "res/a.png" and "/res/a.png" become "a.png". One prefix at most is removed, and a name
  // such as "resume.png" stays whole, because the slash must match too.
  for (const std::string_view prefix : {"res/", "/res/"}) {
    if (path.starts_with(prefix)) return game.res.getFileName(path.substr(prefix.size()));
  }
  return game.res.getFileName(path);
}

}  // namespace app::mod_game_utils
