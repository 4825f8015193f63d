// Asks the player to rate the game: by a prompt, after a hint was used, and through a layout's rate button.
// It always goes by the first record of the catalogue's rate list.
#pragma once

#include <optional>

#include "quorvane/ads/tasks/mod_ad_task.hpp"
#include "quorvane/progress/mgr_levelhelper.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

/// When a used hint leads to the prompt.
enum class rate_moment { after_use, levelend_use };

class mod_ad_rate {
public:
  /// At this place only a prompt with a reward shows, and the gate is not asked.
  static constexpr const char* hint_tag = "usehint";

  mod_ad_rate(const ad_context& ads, mod_ad_task& tasks, mgr_levelhelper& levels)
      : ads_(ads), tasks_(tasks), levels_(levels) {}

  /// Whether the prompt may show now.
  bool prepare_rate(const std::string& tag = {});
  /// Shows what the last prepare_rate() found.
  void show(const std::string& tag, const ad_show_params& params = {});
  /// Prompts when a hint was used and the moment's app parameter is 1. Otherwise it calls back.
  void show_rate_use(const std::string& tag, rate_moment moment, const ad_show_params& params = {});
  /// By the app parameter "ar_<tag>_button" the button offers a rating, a rewarded one or the tasks, or
  /// hides.
  void set_rate_button(const tui_node& button, const rate_button_params& params = {});

private:
  enum class button_kind { normal, reward, task };

  bool is_notrate() const { return !ads_.utils.is_rated(); }
  bool is_canshow_task() const { return tasks_.has_tasks(); }

  server_action reward_box(const ad_record& ad, const ad_show_params& params) const;
  void prompt_after_use(const std::string& tag, const ad_show_params& params);
  std::optional<button_kind> button_kind_at(const std::string& tag) const;
  void dress_button(const tui_node& button, std::optional<button_kind> kind, const ad_record& ad) const;
  void act_on_button(button_kind kind, const ad_record& ad);

  const ad_context& ads_;
  mod_ad_task& tasks_;
  mgr_levelhelper& levels_;
  std::optional<ad_record> ad_data_;
  platform::lifetime life_;
};

}  // namespace quorvane
