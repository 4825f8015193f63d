#include "pop_rate.hpp"

namespace app {

using namespace std::chrono_literals;

void pop_rate::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_rate.tui", {.protectedms = 500ms});
  layout_.set_child_visible("btn_rate", false);
}

void pop_rate::on_press(std::string_view id) {
  if (id == "btn_close") close();
}

}  // namespace app
