// Offers to send a life to each friend who has had none today. It calls back when it has gone.
#pragma once

#include <string>
#include <vector>

#include "game_popup.hpp"
#include "map/friend_rows.hpp"

namespace app {

class pop_send_lives : public game_popup {
public:
  using game_popup::game_popup;

private:
  struct row {
    quorvane::tui_node view;
    /// Empty in the simulator's sample rows.
    std::string fb_id;
    bool marked = true;
  };

  void on_create(const platform::scene_event& event) override;
  void on_destroy() override { game_.calls.scall(params_.callback); }
  void on_press(std::string_view id) override;
  bool clicks(std::string_view id) const override { return id != "btn_gray_send"; }

  /// False when no friend is known.
  bool add_friends();
  void add_row(const std::string& fb_id, const std::string& name);
  bool all_marked() const;
  void show_marks();
  void send();

  callback_params params_;
  row_list list_;
  std::vector<row> rows_;
};

}  // namespace app
