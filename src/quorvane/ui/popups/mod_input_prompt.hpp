// A popup that asks for one line of text. It answers once it has closed; the back key does nothing here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "quorvane/ui/popups/mgr_popup.hpp"
#include "quorvane/ui/widgets/ui_text.hpp"

namespace quorvane {

struct input_prompt_params {
  std::string title;
  std::string msg;
  /// Without one the text is only logged.
  std::function<void(const std::string& text)> onOk;
  std::function<void()> onCancel;
};

class mod_input_prompt final : public dlgScene {
public:
  static constexpr std::string_view name = "quorvane.mod_input_prompt";

  mod_input_prompt(platform::stage& stage, const core_context& core, mgr_popup& popups)
      : dlgScene(stage), core_(core), popups_(popups) {}

protected:
  void on_create(const platform::scene_event& event) override;
  void on_did_exit() override;

private:
  enum class answer { ok, cancel };

  void add_panel(const platform::rect& box);
  void add_button(std::string button_id, std::string label, platform::point top_left, answer given);
  void close(answer given);

  const core_context& core_;
  mgr_popup& popups_;
  input_prompt_params params_;
  platform::handle<text_input> inputText_;
  std::string strInputText_;
  std::optional<answer> answer_;
};

}  // namespace quorvane
