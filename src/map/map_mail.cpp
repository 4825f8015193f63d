#include "map/map_mail.hpp"

#include <set>
#include <utility>

namespace app {

using quorvane::apprequest;

map_mail::map_mail(const context& game, quorvane::tui_node layout) : game_(game), layout_(std::move(layout)) {
  // The simulator's inbox always has sample rows.
  layout_.set_child_visible("lay_mail", game_.core.flags.simulator);
}

void map_mail::update_mail(std::function<void()> on_done) {
  game_.facebook.get_apprequests(asking_,
                                 [this, on_done = std::move(on_done)](bool /*ok*/, const auto& requests) {
                                   keep(requests);
                                   game_.calls.scall(on_done);
                                 });
}

/// A friend gets one life a day, so every ask beyond that is deleted unseen.
void map_mail::keep(const std::vector<apprequest>& requests) {
  std::vector<apprequest> surplus;
  std::set<std::string> askers;
  apprequests_.clear();
  for (const apprequest& request : requests) {
    const bool is_surplus =
        request.action_type == apprequest::kind::askfor &&
        (game_.info.is_already_sent_today(request.from_id) || !askers.insert(request.from_id).second);
    (is_surplus ? surplus : apprequests_).push_back(request);
  }
  if (!surplus.empty()) game_.facebook.delete_apprequests(surplus);
  show_count(apprequests_.size());
}

void map_mail::show_mail_message() {
  const bool was_open = game_.popups.getScene(popup_name::message) != nullptr;
  game_.shell.show_popup(
      popup_name::message,
      message_params{.apprequests = apprequests_,
                     .update_mail = while_alive(asking_, [this](std::size_t left) { show_count(left); }),
                     .callback = while_alive(asking_, [this] { update_mail(); })});
  // An inbox that opens takes the requests over, so that none can be answered twice before they are fetched
  // again. One that was open already refuses to open again, and leaves them here.
  if (!was_open && game_.popups.getScene(popup_name::message)) apprequests_.clear();
}

void map_mail::clear() {
  asking_.renew();
  keep({});
}

void map_mail::show_count(std::size_t count) const {
  layout_.set_child_text("lbl_mail", std::to_string(count));
  layout_.set_child_visible("lay_mail", count > 0);
}

}  // namespace app
