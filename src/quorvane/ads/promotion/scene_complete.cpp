/*
 * Builds a vertically scrolling page for a player who has finished every level. With an app list
 * it has three lines at fixed heights and a column of buttons, without one just two lines around
 * the middle. The params are taken over first, because the buttons read their font sizes and the
 * close button their callback. Presses on an app go to the promotion object, and closing goes
 * through the popup manager.
 */
#include "quorvane/ads/promotion/scene_complete.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds press_window{500};

/// The congratulation is bold, whatever the system font is.
constexpr std::string_view bold_font = "Quicksand-Bold";

/// A text of the screen, in a box 550 wide, by the middle of its box when there is a list.
struct line_box {
  std::string_view key;
  float font_size;
  float height;
  float middle;
};
constexpr float text_width = 550;
constexpr line_box title{"lbl_complete_title", 52, 100, 100};
constexpr line_box first_description{"lbl_complete_desc1", 32, 50, 150};
constexpr line_box second_description{"lbl_complete_desc2", 32, 200, 275};

constexpr float first_button_y = 325;
constexpr float button_spacing = 60;
constexpr float icon_x = 72;
constexpr float icon_gap = 10;
constexpr float button_padding = 16;
constexpr float description_width = 400;
constexpr std::size_t longest_name = 22;

/// Centred across the screen, with the point `anchor_y` of its box's height at `y`.
void add_line(platform::group& page, const mgr_lang& lang, const line_box& box, float y, float anchor_y) {
  auto& line = page.add<platform::text>(platform::text_options{.text = lang.getString(box.key),
                                                               .font = std::string(bold_font),
                                                               .font_size = box.font_size,
                                                               .width = text_width,
                                                               .height = box.height,
                                                               .align = platform::text_align::center});
  line.id = box.key;
  line.anchorY = anchor_y;
  line.set_position({page.stage().content_size().center().x, y});
}

}  // namespace

void scene_complete::on_create(const platform::scene_event& event) {
  if (const auto* given = event.params_as<params>()) params_ = *given;
  auto& page = view()
                   .add<platform::scroll_view>(platform::scroll_options{
                       .box = stage().content_rect(), .horizontal = false, .bounces = false})
                   .content();

  // A list that is present but empty still takes this branch, and gives three lines and no
  // buttons.
  if (const auto apps = promotion_.get_more_data()) {
    for (const line_box& line : {title, first_description, second_description}) {
      // The anchor 0.5 puts the middle of the box at its y: the title, 100 high at 100, runs from
      // 50 to 150.
      add_line(page, ads_.core.lang, line, line.middle, 0.5F);
    }
    for (int row = 0; const auto& app : *apps) add_app_button(page, app, row++);
  } else {
    // Only the congratulation, around the middle of the screen.
    const float middle = stage().content_size().center().y;
    // The anchor 1 sets the bottom of the title on the middle, and 0 sets the top of the
    // description there. On a screen 960 high the title takes 380 to 480 and the description 480
    // to 530.
    add_line(page, ads_.core.lang, title, middle, 1);
    add_line(page, ads_.core.lang, first_description, middle, 0);
  }

  // The button belongs to the scrolled page and not to the view, so it moves with the content.
  widgets_.on_click(widgets_.add_corner_button(page, "scn_complete/btn_close"), press_window, [this] {
    ads_.popups.hide(*this);
    params_.call_back_func();
  });
}

void scene_complete::add_app_button(platform::group& page, const ad_record& app, int row) const {
  auto& button = widgets_.add_button(page, "scn_complete/btn_ad");
  // Half the button's height serves three ends: the step between rows, the height of the icon and
  // the line between name and description. A button 100 high gives a step of 50 + 60 = 110, so
  // rows lie at 325, 435 and 545. Above a height of 120 the step is less than the button, and rows
  // overlap.
  const float middle = button.height() / 2;
  button.set_position({stage().content_size().center().x,
                       first_button_y + (middle + button_spacing) * static_cast<float>(row)});
  // The record is captured by value, since the list it comes from ends with on_create().
  widgets_.on_click(button, press_window, [this, app] { promotion_.process_link(app); });

  ads_.cache.load_image(button, app.img, {.at = {icon_x, middle}, .room = app_icon_size});
  // The icon is placed by its middle, so the text starts half an icon plus the gap to the right of
  // that; an icon 80 wide would give 72 + 40 + 10 = 122.
  const float left = icon_x + app_icon_size / 2 + icon_gap;
  // In a button 120 high each text gets 60 - 16 = 44: the name from 16 to 60, the description from
  // 60 to 104.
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
