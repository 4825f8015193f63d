/*
 * Draws the bar and turns its tiles. The constructor lays out the background, the button and a
 * masked window, add_tile() then lines up tiles in a group inside that window, and each frame
 * calls turn(). The number of tiles in that group decides both where the next one goes and whether
 * the row turns at all. The "more" button only emits a signal, so the owner has to connect it.
 */
#include "quorvane/ads/promotion/xbar_view.hpp"

#include <algorithm>

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr int rest_frames = 30;
constexpr float step_per_frame = 4;
constexpr std::size_t longest_name = 20;
constexpr float name_size = 20;

}  // namespace

xbar_config xbar_config::from_json(const json_value& file) {
  // Keys are given without their common prefix: "width" reads "xbar_width".
  const auto value = [&](const std::string& key) {
    return static_cast<float>(file["xbar_" + key].number().value_or(0));
  };
  // The number of tiles shown is raised to at least 0 before the cast, because -1 would turn into
  // a huge unsigned number and the row would never turn.
  return {.bar = {value("width"), value("height")},
          .bottom_space = value("bottom_space"),
          .more_button = {value("morebtn_x"), value("morebtn_y")},
          .window = {value("content_x"), value("content_y"), value("content_width"), value("content_height")},
          .show_num = static_cast<std::size_t>(std::max(0, file["xbar_show_num"].int_or(0))),
          .ad_width = value("ad_width"),
          .ad_y = value("ad_y"),
          .icon_left = {value("icon_x"), value("icon_y")},
          .title_left = {value("title_x"), value("title_y")},
          .title_width = value("title_width")};
}

xbar_view::xbar_view(platform::stage& stage, const ad_context& ads, const xbar_config& config,
                     const std::string& orientation, const std::string& style)
    : group(stage), ads_(ads), config_(config), stopframes_(rest_frames) {
  id = "ad_xbar";
  swallow_input();
  const ad_widgets widgets(ads, style);
  widgets.add_image(*this, "ad_xbar/bg_xbar_" + orientation).set_anchor(0, 0);
  widgets.on_click(widgets.add_button(*this, "ad_xbar/btn_more", config.more_button), unprotected,
                   [this] { more_wanted.emit(); });

  // The mask alone would hide the waiting tiles, and leave them to catch the button's touches.
  const platform::size window_size{config.window.width, config.window.height};
  auto& window = add<platform::container>(window_size);
  window.set_position(config.window.center());
  window.set_mask(widgets.picture("ad_xbar/mask_xbar_" + orientation, platform::picture_use::mask));
  tiles_ = &window.add();
  // The window's origin is its middle, so the group moves back by half the window's size. For 400
  // by 100 that is (-200, -50), which puts a tile at x = 0 on the left edge.
  tiles_->set_position(window_size.center() * -1);

  stage.enter_frame.connect(life(), [this](platform::milliseconds) { turn(); });
}

void xbar_view::add_tile(const ad_record& app, const std::string& tag) {
  // Counted before the new tile joins the group: with tiles 150 wide the first three go to 0, 150
  // and 300.
  const float left = config_.ad_width * static_cast<float>(tiles_->child_count());
  auto& tile = tiles_->add();
  tile.id = "ad_xbar_" + app.adid;
  tile.x = left;

  ad_widgets(ads_).add_image(tile, "ad_xbar/bg_ad", {0, config_.ad_y}).anchorX = 0;
  // The configuration gives the left edge of the icon, while the picture is placed by its middle,
  // hence the added half icon.
  ads_.cache.load_image(
      tile, app.img,
      {.at = config_.icon_left + platform::point{app_icon_size / 2, 0}, .room = app_icon_size});
  // The title's y is the middle of its box, which is as high as the icon, so the box starts half
  // an icon above it.
  add_text(tile, {.text = truncate_app_name(app.appname, longest_name),
                  .font_size = name_size,
                  .box = {config_.title_left.x, config_.title_left.y - app_icon_size / 2, config_.title_width,
                          app_icon_size}});
  on_touch_end(tile, [this, app, tag] { ads_.click_through("XbarClick", app, tag); });
}

// Rests for 30 frames, then moves the row by 4 a frame until a tile has left the window, and rests
// again. With four tiles 100 wide and three shown, 25 moves bring the first tile to -100 and the
// others to 0, 100 and 200; the first then goes to 300, behind the last.
void xbar_view::turn() {
  const std::size_t count = tiles_->child_count();
  if (count <= config_.show_num) return;
  if (stopframes_ > 0) {
    --stopframes_;
    return;
  }
  for (auto* tile : tiles_->children()) {
    tile->x -= step_per_frame;
    // At minus its own width the tile lies wholly left of the window, so its jump to the end is
    // not seen.
    if (tile->x > -config_.ad_width) continue;
    tile->x = config_.ad_width * static_cast<float>(count - 1);
    // The loop still finishes this frame's step for the other tiles; the rest begins with the next
    // frame.
    stopframes_ = rest_frames;
  }
}

}  // namespace quorvane
