/*
 * Passes the caller's texts and a guarded callback to the popup manager as one modal alert.
 */
#include "quorvane/ui/popups/mod_alert.hpp"

namespace quorvane {

void mod_alert::show_alert(std::string title, std::string content, std::vector<std::string> buttons,
                           platform::tie life, alert_callback on_complete) const {
  // The lifetime is tested when the answer arrives, because its owner may go while the alert is
  // still open.
  auto answer = [life = std::move(life), on_complete = std::move(on_complete)](std::optional<int> index) {
    if (life.alive() && on_complete) on_complete(index);
  };
  popups_.show(scene_alert::name, {.params = alert_params{std::move(title), std::move(content),
                                                          std::move(buttons), std::move(answer)},
                                   .isModal = true});
}

}  // namespace quorvane
