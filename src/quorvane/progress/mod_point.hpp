// The wallet: points are the game's currency, kept as an item counter. A player who is short of them is shown
// the way to the points shop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/core/core_context.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

class mod_alert;

struct spend_options {
  /// Hears the result, inside the call, before it is broadcast.
  std::function<void(const point_event&)> call_back_func;
  /// How the shop opens when the points are not enough.
  std::optional<popup_options> point_list_params;
  /// In place of the usual text of the alert before it.
  std::optional<std::string> lbl_not_enough;
};

struct point_badge_options {
  /// A sub-folder of the app's pictures.
  std::string style;
  std::string font;
  float fontSize = 20;
  platform::color fontColor = platform::color::white();
  bool cannot_click = false;
};

/// What the shop tells, and asks of, analytics and the ads.
struct point_shop_signals {
  platform::signal<> viewed;
  /// With the control's id.
  platform::signal<std::string_view> clicked;
  /// Whether there is a reward task to earn points with.
  platform::handlers<> has_tasks;
  /// With the shop, the name of the button and the place tag.
  platform::signal<dlgScene&, std::string_view, std::string_view> tasks_wanted;
  platform::signal<> banner_resume_wanted;
};

class mod_point {
public:
  static constexpr std::string_view shop_name = "quorvane.scene_point";

  /// Registers the shop with the popup manager.
  mod_point(const core_context& core, mgr_tui& tui, mgr_popup& popups, mod_alert& alert);

  point_shop_signals shop;

  int get_point() const;
  /// Takes the points if they are there, and reports either way with the framework event.
  void spend_point(int amount, const spend_options& options = {});

  static popup_options default_shop_options();
  /// Opens the shop, always modal.
  void show(const std::optional<popup_options>& options = std::nullopt);

  /// Makes the group a badge that shows the balance and, when tapped, opens the shop.
  void point_set_label(platform::group& badge, const point_badge_options& options = {});
  /// "1 point", "5 points" or "free points".
  std::string get_point_title(const json_value& amount) const;

private:
  void offer_shop(const spend_options& options);

  const core_context& core_;
  mgr_popup& popups_;
  mod_alert& alert_;
  platform::lifetime life_;
};

}  // namespace quorvane
