// The inbox: friends who ask for a life, and friends who have sent one. A request that has been answered is
// deleted on the social network and leaves the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_popup.hpp"
#include "map/friend_rows.hpp"

namespace app {

class pop_message : public game_popup {
public:
  using game_popup::game_popup;

private:
  using request_list = std::vector<quorvane::apprequest>;

  struct row {
    quorvane::tui_node view;
    /// None in the simulator's sample rows.
    std::optional<quorvane::apprequest> request;
    bool is_answered = false;
  };

  void on_create(const platform::scene_event& event) override;
  void on_destroy() override { game_.calls.scall(params_.callback); }
  void on_press(std::string_view id) override;

  void add_row(const std::optional<quorvane::apprequest>& request);
  void lay_out();
  /// Blocks the popup while the network is at work.
  void set_busy(bool busy);

  request_list open_requests(quorvane::apprequest::kind type) const;
  bool is_answered(std::string_view request_id) const;
  void mark_answered(const request_list& requests);
  void grant(const quorvane::apprequest& ask);
  void grant_all(const request_list& asks);
  void accept(const quorvane::apprequest& gift);
  void accept_all();

  message_params params_;
  row_list list_;
  std::vector<row> rows_;
};

}  // namespace app
