/*
 * Builds one row with icon, button, title and reward for each task it is given, and passes the
 * chosen one to mod_ad_task. Button and row both lead to choose(), which has installs confirmed
 * first; task() then closes the list before the work starts. The banner is paused on creation and
 * resumed on exit. Tasks must have passed knows() beforehand, since each row looks up its button
 * picture by method.
 */
#include "quorvane/ads/tasks/scene_ad_task.hpp"

#include <map>

#include "quorvane/ads/tasks/offer_texts.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds close_window{500};
constexpr platform::milliseconds row_window{1500};
constexpr std::size_t longest_title = 40;
constexpr std::size_t longest_own_name = 20;
constexpr float title_size = 32;
constexpr float footroom = 50;
constexpr float row_title_size = 26;
constexpr float row_title_height = 66;
constexpr float reward_size = 22;
constexpr float reward_word_width = 96;
constexpr platform::color reward_ink = platform::color::from_bytes(35, 125, 44);

// Doubles as the list of methods that have a row: knows() tests the same keys that add_row() looks
// up with at(), which throws on a missing one. A new method also needs its own branch in
// add_icon() and row_title(), or it gets the share icon and the rating title.
const std::map<std::string_view, std::string_view>& buttons() {
  static const std::map<std::string_view, std::string_view> by_method{
      {ad_methods::install_task, "ad_task/btn_free"},
      {ad_methods::video_task, "ad_task/btn_play"},
      {ad_methods::rate_task, "ad_task/btn_rate"},
      {ad_methods::share_task, "ad_task/btn_share"},
  };
  return by_method;
}

void add_reward_line(platform::group& row, const ad_record& offer, const platform::rect& box) {
  if (!offer.reward_count || !offer.reward_name) return;
  add_text(row, {.text = "Reward", .font_size = reward_size, .box = box, .ink = ad_soft_ink});
  // The amount gets the width that the word leaves: in a box 300 wide it starts 96 in and has 204.
  add_text(row, {.text = std::to_string(*offer.reward_count) + " " + *offer.reward_name,
                 .font_size = reward_size,
                 .box = {box.left + reward_word_width, box.top, box.width - reward_word_width, box.height},
                 .align = platform::text_align::right,
                 .ink = reward_ink});
}

}  // namespace

bool scene_ad_task::knows(std::string_view method) {
  return buttons().contains(method);
}

void scene_ad_task::on_create(const platform::scene_event& event) {
  // Without params the defaults stay, and the page opens with no rows.
  if (const auto* given = event.params_as<params>()) params_ = *given;
  pauses_banner_ = true;
  banner_.pause();

  auto& page =
      view().add<list_page>(ads_, list_page_options{.title = ads_.core.lang.getString("lbl_task_title"),
                                                    .title_size = title_size,
                                                    .close = "ad_task/btn_close",
                                                    .footroom = footroom,
                                                    .style = params_.style});
  page.widgets().on_click(page.close_button(), close_window, [this] {
    hide();
    ads_.core.calls.scall(params_.close_callback);
  });

  // Rows are added in the order of params_.tasks, so the row number reported on release indexes
  // that list directly. Skipping or sorting rows here would start the wrong task.
  for (const auto& offer : params_.tasks) add_row(page, offer);
  page.table().row_released.connect(
      life(), ads_.core.presses.protect_release_func(row_window, [this](std::size_t row) {
        ads_.play_click();
        choose(params_.tasks.at(row));
      }));
}

void scene_ad_task::on_exit() {
  // The exchange clears the flag, so the banner is resumed once, and only if on_create() had
  // paused it.
  if (std::exchange(pauses_banner_, false)) banner_.resume();
}

void scene_ad_task::add_row(list_page& page, const ad_record& offer) {
  auto& row = page.add_row();
  add_icon(page, row, offer);

  auto& button = page.widgets().add_button(row, buttons().at(offer.ad_method));
  page.widgets().on_click(button, row_window, [this, offer] {
    if (offer.ad_method != ad_methods::share_task) choose(offer);
  });

  // What the button leaves is split by height: the title has the top 66 and the reward line the
  // rest, so a room 100 high gives the reward 34.
  const platform::rect room = page.put_at_end(button);
  add_text(row, {.text = truncate_app_name(row_title(offer), longest_title),
                 .font_size = row_title_size,
                 .box = {room.left, room.top, room.width, row_title_height}});
  add_reward_line(row, offer,
                  {room.left, room.top + row_title_height, room.width, room.height - row_title_height});
}

void scene_ad_task::add_icon(const list_page& page, platform::group& row, const ad_record& offer) const {
  const platform::point at = list_page::icon_place();
  if (offer.ad_method == ad_methods::install_task) {
    ads_.cache.load_image(row, offer.img, {.at = at, .room = app_icon_size});
  } else if (offer.ad_method == ad_methods::video_task) {
    page.widgets().add_image(row, "ad_task/spr_task_vidoeads", at);
  } else if (offer.ad_method == ad_methods::rate_task) {
    row.add<platform::image>(stage().assets().picture({"Icon-xhdpi.png"})).set_position(at);
  } else {
    ad_widgets(ads_).add_image(row, "ad_task/spr_task_facebook", at);
  }
}

std::string scene_ad_task::row_title(const ad_record& offer) const {
  if (offer.ad_method == ad_methods::install_task) return "Install " + offer.appname;
  if (offer.ad_method == ad_methods::video_task) return "Watch Video Ads";
  if (offer.ad_method == ad_methods::share_task) return "Share on Facebook";
  // The app's name is shortened on its own first; add_row() then applies the limit for the whole
  // title.
  return "Rate " +
         truncate_app_name(ads_.core.appinfo.get_appinfo("target_name").text_or(), longest_own_name);
}

void scene_ad_task::choose(const ad_record& offer) {
  if (offer.ad_method != ad_methods::install_task) {
    task(offer);
    return;
  }
  const offer_texts texts(ads_.core.lang, offer, offer.appname);
  // Tied to life(), so an answer that comes after the list is gone starts nothing. An answer
  // without an index leaves the list open.
  ads_.core.alerts.showAlert(
      {texts.sentence("confirm_title"), texts.sentence("confirm_content"), {texts.word("confirm_button")}},
      life(), [this, offer](platform::alert_answer answer) {
        if (answer.index) task(offer);
      });
}

void scene_ad_task::task(const ad_record& chosen) {
  hide();
  tasks_.process_chosen(chosen);
}

void scene_ad_task::hide() {
  // The close button, the back key and a chosen task all come through here, so a second one during
  // the closing is ignored.
  if (!is_closing()) ads_.popups.hide(*this);
}

}  // namespace quorvane
