// The social side of the world map's trail: the player's picture on the avatar, the friends on the levels
// that they have reached, and the player's progress kept in step with the score store in both directions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "map/map_avatar.hpp"

namespace app {

class map_friends {
public:
  /// Before level 1 is won there is neither trail nor avatar, and progress is only pushed.
  map_friends(const context& game, const level_trail* trail, map_avatar* avatar)
      : game_(game), trail_(trail), avatar_(avatar) {}

  /// Calls back once the scores have answered, and never when the update is skipped: while not connected, or
  /// too soon after the last.
  void update_me_and_friends_icons_and_scores(std::function<void()> on_done);
  /// Takes every picture and friend off the map.
  void update_while_facebook_disconnect();
  /// The map is being left: no answer counts any more.
  void stop() { asking_.end(); }

private:
  using progress_list = std::vector<quorvane::top_score_entry>;

  void take_progress(const progress_list& everyone);
  void pull(int cleared_level);
  void take_scores(int cleared_level, const quorvane::json_value& scores);
  void push(int cleared_level) const;
  void place_friend(const std::string& user_id, int level);
  void show_picture(const quorvane::tui_node& figure, const std::string& user_id);

  const context& game_;
  const level_trail* trail_;
  map_avatar* avatar_;
  std::map<std::string, quorvane::tui_node> facebook_items_;
  platform::milliseconds update_time_{0};
  platform::lifetime asking_;
};

}  // namespace app
