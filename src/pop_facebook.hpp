// The three small popups about the social network: connect, disconnect, and the news that connecting failed.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_facebook_login : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
};

/// Calls back when it has gone, if the player did disconnect.
class pop_facebook_logout : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_destroy() override;
  void on_press(std::string_view id) override;

  callback_params params_;
  bool has_disconnected_ = false;
};

/// Calls back while it is being created.
class pop_facebook_conn_fail : public game_popup {
public:
  using game_popup::game_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_will_enter(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
};

}  // namespace app
