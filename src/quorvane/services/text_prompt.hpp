// How the services ask for a line of text.
#pragma once

#include "quorvane/ui/popups/mod_input_prompt.hpp"

namespace quorvane {

/// Modal, over a screen that is not dimmed.
inline void show_text_prompt(mgr_popup& popups, input_prompt_params prompt) {
  popups.show(mod_input_prompt::name, {.params = std::move(prompt), .isModal = true, .bgalpha = 0});
}

}  // namespace quorvane
