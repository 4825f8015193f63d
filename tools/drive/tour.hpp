// A tour of the game's scenes and popups: the road of a new player through the first level, and then a visit
// of the full map, its popups and a late level that is lost and won. Each stop is handed to whoever watches,
// which may measure its frames or look at them.
#pragma once

#include <functional>
#include <string>

#include "drive/driver.hpp"

namespace tools {

class tour {
public:
  /// Runs the steps of one stop, named.
  using watcher = std::function<void(const std::string& stop, const std::function<void()>& steps)>;

  tour(platform::headless& host, const app::context& game, watcher watch);

  /// From the title through level 1 and its win to the next level's popup; then every level is reached.
  void as_a_new_player();
  /// From the title over the full map, scrolled end to end, to every popup of the map, and level 120.
  void with_every_level_reached();
  /// Every level reached, from the title over the full map, scrolled end to end, alone.
  void over_the_full_map();

private:
  void start();
  void first_level();
  void full_map();
  void popups_of_the_map();
  void late_level();

  void enter(std::string_view scene);
  void open(std::string_view popup, std::string_view button);
  void show(std::string_view popup, std::any params = {});
  void close();

  const app::context& game_;
  driver player_;
  watcher watch_;
};

}  // namespace tools
