#include "quorvane/core/fix_alert.hpp"

namespace quorvane {

void fix_alert::showAlert(platform::alert_request alert, platform::tie life, listener on_answer) {
  alert_queue_.push_back({std::move(alert), std::move(life), std::move(on_answer)});
  if (!is_showing_) show_next_later();
}

void fix_alert::showNextAlert() {
  if (alert_queue_.empty()) return;
  if (is_showing_) {
    log_.error("showNextAlert M.current_alert~=nil");
    return;
  }

  const request next = std::move(alert_queue_.front());
  alert_queue_.pop_front();
  is_showing_ = true;
  dialogs_.show_alert(next.alert, life_, [this, next](platform::alert_answer answer) {
    is_showing_ = false;
    show_next_later();
    if (next.on_answer && next.life.alive()) next.on_answer(answer);
  });
}

void fix_alert::show_next_later() {
  calls_.delay_scall(life_, [this] { showNextAlert(); });
}

}  // namespace quorvane
