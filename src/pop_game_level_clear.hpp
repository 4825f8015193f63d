// The level-won popup. Creating it books the win; it then shows the score and the stars, one after the other,
// and leads to the map or back into the level.
#pragma once

#include "map/level_popup.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"
#include "stage_icon.hpp"

namespace app {

class pop_game_level_clear : public level_popup {
public:
  using level_popup::level_popup;

private:
  void on_create(const platform::scene_event& event) override;
  void on_enter(const platform::scene_event& event) override;
  void on_press(std::string_view id) override;
  void on_back() override;
  std::int64_t own_score() const override { return result_.score; }

  void book_win();
  void show_result();
  void play_stars();
  void offer_level_end_ads() const;
  void leave_to_map(bool show_level_start);

  level_result result_;
  bool is_first_clear_ = false;
  quorvane::c_timeline stars_;
  stage_icon stage_icon_;
};

}  // namespace app
