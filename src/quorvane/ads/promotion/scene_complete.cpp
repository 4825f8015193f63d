#include "quorvane/ads/promotion/scene_complete.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds press_window{500};

constexpr float text_width = 550;
constexpr float title_size = 52;
constexpr platform::color title_ink = platform::color::from_bytes(255, 210, 74);
constexpr float title_height = 70;
constexpr float description_size = 32;
constexpr float title_top = 50;
constexpr float first_description_top = 125;
constexpr float second_description_top = 175;

constexpr float first_button_y = 325;
constexpr float button_spacing = 60;
constexpr float icon_x = 72;
constexpr float icon_gap = 10;
constexpr float button_padding = 16;
constexpr float description_width = 400;
constexpr std::size_t longest_name = 22;

}  // namespace

void scene_complete::on_create(const platform::scene_event& event) {
  if (const auto* given = event.params_as<params>()) params_ = *given;
  auto& page = view()
                   .add<platform::scroll_view>(platform::scroll_options{
                       .box = stage().content_rect(), .horizontal = false, .bounces = false})
                   .content();

  if (const auto apps = promotion_.get_more_data()) {
    add_line(page, "lbl_complete_title", title_size, title_top).fill = title_ink;
    add_line(page, "lbl_complete_desc1", description_size, first_description_top);
    add_line(page, "lbl_complete_desc2", description_size, second_description_top);
    for (int row = 0; const auto& app : *apps) add_app_button(page, app, row++);
  } else {
    const float middle = stage().content_size().center().y;
    add_line(page, "lbl_complete_title", title_size, middle - title_height).fill = title_ink;
    add_line(page, "lbl_complete_desc1", description_size, middle);
  }

  widgets_.on_click(widgets_.add_corner_button(page, "scn_complete/btn_close"), press_window, [this] {
    ads_.popups.hide(*this);
    params_.call_back_func();
  });
}

platform::text& scene_complete::add_line(platform::group& page, std::string_view key, float font_size,
                                         float top) const {
  auto& line = page.add<platform::text>(platform::text_options{.text = ads_.core.lang.getString(key),
                                                               .font_size = font_size,
                                                               .width = text_width,
                                                               .align = platform::text_align::center});
  line.anchorY = 0;
  line.set_position({stage().content_size().center().x, top});
  return line;
}

void scene_complete::add_app_button(platform::group& page, const ad_record& app, int row) const {
  auto& button = widgets_.add_button(page, "scn_complete/btn_ad");
  const float middle = button.height() / 2;
  button.set_position({stage().content_size().center().x,
                       first_button_y + (middle + button_spacing) * static_cast<float>(row)});
  widgets_.on_click(button, press_window, [this, app] { promotion_.process_link(app); });

  ads_.cache.load_image(button, app.img, {.at = {icon_x, middle}, .room = app_icon_size});
  const float left = icon_x + app_icon_size / 2 + icon_gap;
  const float half = middle - button_padding;
  add_text(button, {.text = truncate_app_name(app.appname, longest_name),
                    .font_size = params_.options.appname_font_size,
                    .box = {left, button_padding, button.width() - 2 * icon_x, half}});
  add_text(button, {.text = app.target_desc,
                    .font_size = params_.options.appdesc_font_size,
                    .box = {left, middle, description_width, half},
                    .ink = ad_soft_ink});
}

}  // namespace quorvane
