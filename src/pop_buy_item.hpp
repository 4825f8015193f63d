// The booster shop: three of one booster for points.
#pragma once

#include "game_popup.hpp"

namespace app {

class pop_buy_item : public game_popup {
public:
  using game_popup::game_popup;

  struct offer;

  void quorvaneEvent(const quorvane::framework_event& event) override;

private:
  void on_create(const platform::scene_event& event) override;
  void on_destroy() override;
  void on_press(std::string_view id) override;

  void buy();

  const offer* offer_ = nullptr;
  std::function<void()> callback_;
  bool should_callback_ = false;
};

}  // namespace app
