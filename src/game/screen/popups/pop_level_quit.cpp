/*
 * Fills the question's texts with the current level's number and runs the caller's function only
 * on btn_ok.
 */
#include "game/screen/popups/pop_level_quit.hpp"

namespace game {

void pop_level_quit::on_create(const platform::scene_event& event) {
  params_ = app::record_of<quit_params>(event);
  load_layout("ccb/pop_level_quit.tui");
  layout_.set_child_text("lbl_title",
                         game_.lang.getString("setLevelFailTitle", game_.levels.get_current_levelid()));
  layout_.set_child_text("lbl_des", game_.lang.getString("txt_quit_level_desc"));
}

void pop_level_quit::on_press(std::string_view id) {
  // The callback runs before close(), while the popup that owns params_ is still open.
  if (id == "btn_ok") game_.calls.scall(params_.callback_when_click_ok);
  if (id == "btn_ok" || id == "btn_cancel" || id == "btn_close") close();
}

}  // namespace game
