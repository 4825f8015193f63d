// The framework's own alert, drawn from a layout: a title, a text, and one or two buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorvane/ui/layout/mgr_tui.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

/// Gets the number of the button, from 1. The back key on an alert without buttons gives none.
using alert_callback = std::function<void(std::optional<int> index)>;

struct alert_params {
  std::string title;
  std::string content;
  /// A third is not shown.
  std::vector<std::string> buttons;
  alert_callback onComplete;
};

class scene_alert final : public dlgScene {
public:
  static constexpr std::string_view name = "quorvane.scene_alert";

  scene_alert(platform::stage& stage, mgr_tui& tui, mgr_popup& popups)
      : dlgScene(stage), tui_(tui), popups_(popups) {}

  /// Closes the alert and then calls back, once.
  void dispatchComplete(std::optional<int> index);
  void goBack() override;

protected:
  void on_create(const platform::scene_event& event) override;

private:
  void on_button(std::string_view button);

  mgr_tui& tui_;
  mgr_popup& popups_;
  alert_params params_;
};

}  // namespace quorvane
