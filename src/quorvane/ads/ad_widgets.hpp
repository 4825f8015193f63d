// The pieces that the ad surfaces are put together from: the framework's pictures and buttons, texts that
// keep to their box whatever the catalogue says, and the full-screen page of the two lists.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/push_button.hpp"
#include "platform/widgets/table_view.hpp"
#include "quorvane/ads/ad_context.hpp"

namespace quorvane {

/// The side of a promoted app's icon in rows, tiles and slots.
inline constexpr float app_icon_size = 96;
/// For texts on the surfaces' paper.
inline constexpr platform::color ad_ink = platform::color::from_bytes(90, 44, 16);
inline constexpr platform::color ad_soft_ink = platform::color::from_bytes(140, 88, 44);
/// The press protection that lets every press through.
inline constexpr platform::milliseconds unprotected{0};

struct ad_text {
  std::string text;
  float font_size = 0;
  /// The lines lie in the middle of its height. What is too long for it is set smaller, and then cut short.
  platform::rect box;
  platform::text_align align = platform::text_align::left;
  platform::color ink = ad_ink;
  /// As in a layout, such as "0x0x0x255:stroke_2".
  std::string_view outline;
};

void add_text(platform::group& parent, const ad_text& wanted);
/// Any touch that ends on the object. None of it reaches what lies below.
void on_touch_end(platform::display_object& target, std::function<void()> action);

/// Builds from the framework's pictures in one style. They are named without ".png".
class ad_widgets {
public:
  explicit ad_widgets(const ad_context& ads, std::string style = {}) : ads_(ads), style_(std::move(style)) {}

  platform::texture_ptr picture(std::string_view name,
                                platform::picture_use use = platform::picture_use::image) const;
  platform::image& add_image(platform::group& parent, std::string_view name, platform::point at = {}) const;
  /// Its pressed look is the picture "<name>_o". The id of "ad_more/btn_close" is "ad_more_btn_close".
  platform::push_button& add_button(platform::group& parent, std::string_view name,
                                    platform::point at = {}) const;
  /// Its right and top edges lie on the screen's.
  platform::push_button& add_corner_button(platform::group& parent, std::string_view name) const;

  /// A release plays the click and runs the action, unless it comes within `window` of the app's last press.
  /// A push button's own handler is replaced.
  void on_click(platform::display_object& target, platform::milliseconds window,
                std::function<void()> action) const;

private:
  const ad_context& ads_;
  std::string style_;
};

struct list_page_options {
  std::string title;
  float title_size = 0;
  /// The close button's picture.
  std::string_view close;
  /// Left free below the rows.
  float footroom = 0;
  std::string style;
};

/// A page over the whole screen: a bar with a title and a close button, above a table of rows.
class list_page : public platform::group {
public:
  static constexpr float row_height = 130;
  static constexpr float row_margin = 30;

  list_page(platform::stage& stage, const ad_context& ads, const list_page_options& options);

  const ad_widgets& widgets() const { return widgets_; }
  platform::push_button& close_button() const { return *close_; }
  platform::table_view& table() const { return *table_; }

  /// An empty row with a line along its bottom.
  platform::group& add_row();
  /// The middle of a row's icon.
  static platform::point icon_place() { return {row_margin + app_icon_size / 2, row_height / 2}; }
  /// Moves a row's button or badge to the row's right end, and returns the room between the icon and it.
  platform::rect put_at_end(platform::display_object& control) const;

private:
  void add_line(platform::group& parent, float bottom) const;

  ad_widgets widgets_;
  platform::push_button* close_ = nullptr;
  platform::table_view* table_ = nullptr;
};

}  // namespace quorvane
