/*
 * Places tiles for other apps in a scene, one per index, and opens the app's link when a tile is
 * tapped. The tiles are remembered on the scene, so a repeated call raises those already there
 * instead of adding them again.
 */
#include "quorvane/ads/promotion/mod_ad_embed.hpp"

#include <map>

#include "quorvane/ads/ad_widgets.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds tap_window{500};
constexpr platform::milliseconds link_delay{200};

/// A scene's tiles by their index.
struct placed_tiles : platform::attachment {
  std::map<int, platform::handle<platform::group>> ad_embed;
};

}  // namespace

std::optional<bool> mod_ad_embed::show(platform::scene& scene, const std::string& tag, const tui_node& slot,
                                       int index, const embed_params& params) {
  // The result is empty when there is no list or the tile already exists, and false when the gate
  // refuses or the list has no such entry.
  const auto apps = ads_.utils.get_ad_data(ad_kind::embed);
  if (!apps) return std::nullopt;
  if (!ads_.utils.ad_tag_should_show(ad_kind::embed, tag)) return false;

  auto* placed = scene.attached<placed_tiles>();
  auto& tiles = (placed ? *placed : scene.attach<placed_tiles>()).ad_embed;
  // Looking up an absent index inserts an empty handle, which counts as no tile and ends the loop.
  for (int each = 1; tiles[each]; ++each) tiles[each]->to_front();
  if (tiles[index]) return std::nullopt;

  const auto app = mod_ads_utils::entry(apps, index);
  if (!app) return false;
  slot.set_child_text("lbl_embedtitle", get_main_appname(app->display_name));
  tiles[index] = add_tile(slot.as_group() ? *slot.as_group() : scene.view(), *app, tag, params);
  return true;
}

platform::group& mod_ad_embed::add_tile(platform::group& parent, const ad_record& app, const std::string& tag,
                                        const embed_params& params) {
  auto& tile = parent.add();
  tile.set_position(params.at);
  // The zero anchor puts the picture's top-left corner at the tile's origin.
  auto& picture = ads_.cache.load_image(tile, app.img, {.anchor = {0, 0}});
  picture.id = "ad_embed_" + app.adid;
  // The app and the tag are captured as copies, because the tap comes after the references passed
  // in may have ended.
  picture.on_tap(ads_.core.presses.protect_tap_func(tap_window, [this, app, tag](const platform::tap_event&) {
    ads_.play_click();
    ads_.stage().timers().after(link_delay, life_,
                                [this, app, tag] { ads_.click_through("EmbedClick", app, tag); });
  }));

  if (params.have_frame) {
    const ad_widgets widgets(ads_, params.style);
    widgets.add_image(tile, "ad_embed/spr_frame");
    picture.set_mask(widgets.picture("ad_embed/mask_embed", platform::picture_use::mask));
  }
  return tile;
}

}  // namespace quorvane
