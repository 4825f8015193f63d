/*
 * Leads the player to a rating by a prompt or by a button in a layout. For the prompt,
 * prepare_rate() stores a record and show() builds the box from it; show_rate_use() runs the two
 * after a short delay. For the button, an app parameter and the rated mark select a kind, which
 * decides its look and what a press does. Both ways share ad_data_, and the timers are bound to
 * life_.
 */
#include "quorvane/ads/prompts/mod_ad_rate.hpp"

#include <map>

#include "quorvane/ads/ad_widgets.hpp"
#include "quorvane/ads/tasks/offer_texts.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

/// The values of the app parameter "ar_<tag>_button". Any other hides the button.
enum button_mode { plain_rating = 1, rewarded_rating = 2, rewarded_rating_then_tasks = 3, tasks_only = 4 };

constexpr const char* button_tag = "rate_button";
constexpr platform::milliseconds prompt_delay{200};
constexpr platform::milliseconds forget_delay{100};
constexpr platform::milliseconds button_window{300};

// Copies the reward and leaves the other fields as given, so an empty action comes back carrying
// only the reward, as act_on_button() needs it.
server_action with_reward(server_action action, const ad_record& ad) {
  action.reward_count = ad.reward_count;
  action.reward_name = ad.reward_name;
  action.reward_var = ad.reward_var;
  return action;
}

}  // namespace

// A false result does not clear ad_data_: a record from this or an earlier call may remain, and
// show() would still use it. Callers have to go by the result.
bool mod_ad_rate::prepare_rate(const std::string& tag) {
  // The presence of the stored setting is enough to refuse, whatever its value.
  if (ads_.utils.is_rated() || ads_.core.data.get(category::sys, "noshow_msgbox_rate").has_value()) {
    return false;
  }
  ad_data_ = mod_ads_utils::entry(ads_.utils.get_ad_data(ad_kind::rate), 1);
  if (!ad_data_) return false;
  return tag == hint_tag ? ad_data_->has_reward() : ads_.utils.ad_tag_should_show(ad_kind::rate, tag);
}

void mod_ad_rate::show(const std::string& tag, const ad_show_params& params) {
  if (!ad_data_) return;
  const ad_record ad = *ad_data_;
  // A record with a reward gets a box built from the offer texts, and one without uses its own
  // message. If it has none, nothing shows and nothing is noted.
  const auto box = ad.has_reward() ? reward_box(ad, params) : ad.msg;
  if (!box) return;
  ads_.utils.note_shown(ad_kind::rate);
  ads_.actions.run_action(ad.attributed(*box, tag));
}

server_action mod_ad_rate::reward_box(const ad_record& ad, const ad_show_params& params) const {
  const std::string app_name = get_main_appname(ads_.core.appinfo.get_appinfo("target_name").text_or());
  // With cancel_noads set, a refusal gets an empty callback in place of the caller's.
  const ad_callback on_no = params.cancel_noads ? ad_callback() : params.call_back_func;
  server_action box = offer_texts(ads_.core.lang, ad, app_name).question("rate", on_no, {});
  // Relies on question() giving at least two buttons; the second one is made to run the rating.
  box.buttons[1].cmd = "rate";
  return with_reward(std::move(box), ad);
}

void mod_ad_rate::show_rate_use(const std::string& tag, rate_moment moment, const ad_show_params& params) {
  ads_.tracker.trackevent_rate_view();
  const bool at_level_end = moment == rate_moment::levelend_use;
  if (levels_.clicked && ads_.param(at_level_end ? "ar_levelend_use" : "ar_after_use").number() == 1) {
    // The tag and params are captured by value, since the timer fires after the caller has
    // returned. The callback is then left to prompt_after_use().
    ads_.stage().timers().after(prompt_delay, life_, [this, tag, params] { prompt_after_use(tag, params); });
    return;
  }
  // Right after the use the mark stays, for the level's end.
  if (at_level_end) levels_.clicked = false;
  params.call_back_func();
}

void mod_ad_rate::prompt_after_use(const std::string& tag, const ad_show_params& params) {
  if (prepare_rate(tag)) {
    show(tag, params);
    // The mark outlasts the call by 100 ms, so code that looks at it right after the prompt opens
    // still finds it set.
    ads_.stage().timers().after(forget_delay, life_, [this] { levels_.clicked = false; });
  } else {
    levels_.clicked = false;
    params.call_back_func();
  }
}

void mod_ad_rate::set_rate_button(const tui_node& button, const rate_button_params& params) {
  if (!button) return;
  // Called for the record it stores. Its answer is not used, because the button goes by its own
  // parameter and can offer tasks even to a player who has rated.
  prepare_rate();
  const ad_record ad = ad_data_.value_or(ad_record{});
  const auto kind = button_kind_at(params.ad_tag.empty() ? "levelend" : params.ad_tag);
  dress_button(button, kind, ad);

  const auto act = [this, button, params, kind, ad] {
    button.set_visible(false);
    ads_.core.calls.scall(params.call_back_func);
    if (kind) act_on_button(*kind, ad);
  };
  const auto delay = params.process_delay_timer;
  // The window grows with the delay, so it covers the wait until the button is hidden: a delay of
  // 500 ms makes it 800.
  ad_widgets(ads_).on_click(*button, button_window + delay, [this, id = button->id, delay, act] {
    ads_.tracker.trackevent_rate_click(id);
    ads_.stage().timers().after(delay, life_, act);
  });
}

// With mode 3 a player who has not rated gets the rewarded rating, and one who has gets the tasks
// if there are some, else no button. Mode 4 offers tasks whether or not the player has rated;
// modes 1 and 2 give nothing after a rating.
std::optional<mod_ad_rate::button_kind> mod_ad_rate::button_kind_at(const std::string& tag) const {
  const int mode = ads_.param("ar_" + tag + "_button").int_or(0);
  if (is_notrate()) {
    if (mode == plain_rating) return button_kind::normal;
    if (mode == rewarded_rating || mode == rewarded_rating_then_tasks) return button_kind::reward;
  }
  if ((mode == rewarded_rating_then_tasks || mode == tasks_only) && is_canshow_task()) {
    return button_kind::task;
  }
  return std::nullopt;
}

void mod_ad_rate::dress_button(const tui_node& button, std::optional<button_kind> kind,
                               const ad_record& ad) const {
  const std::map<button_kind, std::string> names{
      {button_kind::normal, "normal"}, {button_kind::reward, "reward"}, {button_kind::task, "task"}};
  button.set_visible(kind.has_value());
  // An empty kind equals none of the three, so all the pictures are hidden in that case.
  for (const auto& [each, name] : names) button.set_child_visible("spr_" + name, each == kind);
  if (!kind) return;

  const mgr_lang::placeholders reward{{"reward_name", ad.reward_name}, {"reward_count", ad.reward_count}};
  // The text key follows the same names as the pictures: the reward kind shows "spr_reward" and
  // reads "rate_button_reward".
  button.set_child_text("lbl_ratetitle", ads_.core.lang.getString("rate_button_" + names.at(*kind), reward));
}

void mod_ad_rate::act_on_button(button_kind kind, const ad_record& ad) {
  if (kind == button_kind::task) {
    tasks_.show(nullptr, button_tag, button_tag);
    return;
  }
  // The mark is set before the command runs and whatever comes of it, so from here on
  // prepare_rate() refuses the prompt.
  ads_.utils.set_rated();
  ads_.actions.exe_cmd_rate(ad.attributed(with_reward({}, ad), button_tag));
}

}  // namespace quorvane
