#include "quorvane/core/mod_action.hpp"

#include <algorithm>

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds pause_between_actions{1000};

std::string noshow_key(const std::string& id) {
  return "noshow_msgbox_" + id;
}

std::vector<action_button> shown_buttons(const server_action& action) {
  std::vector<action_button> shown;
  std::ranges::copy_if(action.buttons, std::back_inserter(shown),
                       [](const action_button& button) { return button.title.has_value(); });
  // Not every device has a back key to close a box without buttons.
  if (shown.empty()) shown.push_back({.title = "OK"});
  return shown;
}

}  // namespace

void mod_action::run_actions(const std::vector<server_action>& actions, bool no_run) {
  for (const auto& action : actions) {
    if (!action_exists(action)) actions_.push_back(action);
  }
  if (!no_run) run_next_action();
}

void mod_action::run_action(const server_action& action, bool no_run) {
  run_actions({action}, no_run);
}

void mod_action::run_reward_action(int count, const std::string& reward_name, const std::string& reward_var,
                                   bool no_run) {
  run_action({.title = core_.lang.getString("reward_action_title"),
              .content = core_.lang.getString("reward_action_content",
                                              {{"reward_count", count}, {"reward_name", reward_name}}),
              .buttons = {action_button{.title = "OK", .cmd = "reward," + std::to_string(count)}},
              .reward_count = count,
              .reward_var = reward_var},
             no_run);
}

bool mod_action::action_exists(const server_action& action) const {
  return action.name && std::ranges::any_of(actions_, [&](const server_action& queued) {
           return queued.type == action.type && queued.name == action.name;
         });
}

void mod_action::exe_cmd_rate(const server_action& record) {
  follow_link("Rate", record, own_aid());
  if (record.reward_count && record.reward_name && record.reward_var) {
    run_reward_action(*record.reward_count, *record.reward_name, *record.reward_var);
  }
}

void mod_action::exe_cmd_install(const server_action& record, const std::string& aid) {
  follow_link("Message", record, aid);
}

void mod_action::run_next_action() {
  if (running_ || actions_.empty()) return;
  running_ = true;

  const server_action& action = actions_.front();
  if (action.type != server_action::msgbox) {
    core_.log.error("skipped an action of an unknown type", action.type);
    finish_action();
  } else if (action.id && core_.data.get(category::sys, noshow_key(*action.id)).has_value()) {
    finish_action();
  } else {
    show_msgbox(action);
  }
}

void mod_action::delay_run_next_action() {
  core_.runtime.timers.after(pause_between_actions, life_, [this] { run_next_action(); });
}

void mod_action::show_msgbox(const server_action& action) {
  const auto buttons = shown_buttons(action);
  platform::alert_request box{action.title, action.content};
  for (const auto& button : buttons) box.buttons.push_back(button.title.value_or(""));

  // Under protection, here and below: whatever a listener does, the queue must go on.
  core_.calls.scall([&] {
    core_.events.dispatch_event_to_all_scene_and_popup(alert_show_event{action.name.value_or("")});
  });
  core_.alerts.showAlert(std::move(box), life_, [this, buttons](platform::alert_answer answer) {
    const int on_cancel = buttons.size() == 3 ? 2 : 1;
    core_.calls.scall(
        [&] { run_command(actions_.front(), buttons.at(answer.index.value_or(on_cancel) - 1)); });
    finish_action();
  });
}

void mod_action::run_command(const server_action& action, const action_button& button) {
  const auto pieces = split(",", button.cmd);
  const std::string& command = pieces.front();
  const std::string value = pieces.size() > 1 ? pieces[1] : "";

  if (command == "noshow") {
    if (action.id) core_.data.set(category::sys, noshow_key(*action.id), 1);
  } else if (command == "updateapp") {
    link_wanted.emit({.adid = "0", .aid = own_aid()});
  } else if (command == "installapp") {
    exe_cmd_install(action, value);
  } else if (command == "rate") {
    exe_cmd_rate(action);
    core_.data.set(category::sys, "rated", 1);
  } else if (command == "reward") {
    pay_reward(action, value);
  } else if (command == "callback") {
    core_.calls.scall(button.func);
  }
}

void mod_action::pay_reward(const server_action& action, std::string_view count) {
  const auto amount = count.empty() ? 1 : json_value(count).as_int();
  if (!amount || !action.reward_var) {
    core_.log.error("skipped a reward without a count or a counter", count, action.reward_var);
    return;
  }
  core_.counters.iap_inc_var(*action.reward_var, *amount);
  core_.events.dispatch_event_to_all_scene_and_popup(
      ad_event{.type = ad_event::kind::task_done,
               .reward_var = *action.reward_var,
               .reward_count = action.reward_count.value_or(*amount)});
}

void mod_action::follow_link(const std::string& event, const server_action& record, const std::string& aid) {
  platform::text_fields params{
      {"adid", record.adid}, {"ad_tag", record.ad_tag}, {"ad_method", record.ad_method}, {"aid", aid}};
  std::erase_if(params, [](const auto& param) { return param.second.empty(); });
  named_event.emit(event, params);
  link_wanted.emit({.adid = record.adid, .aid = aid, .ad_method = record.ad_method});
}

void mod_action::finish_action() {
  actions_.pop_front();
  running_ = false;
  delay_run_next_action();
}

std::string mod_action::own_aid() const {
  return core_.appinfo.get_appinfo("aid").text_or();
}

}  // namespace quorvane
