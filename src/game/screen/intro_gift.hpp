// The booster that comes free with the level that introduces it. While the app is suspended an unused gift is
// held back, so that closing the app and starting the level again does not pile gifts up.
#pragma once

#include <optional>

#include "game/info_game.hpp"

namespace app {
struct context;
}

namespace game {

class intro_gift {
public:
  explicit intro_gift(const app::context& context) : context_(context) {}

  /// At each load of a level: gives its gift, if it has one, and forgets the last.
  void level_loaded(int level, bool is_restart);
  /// A booster of either kind was spent.
  void booster_used() { given_.reset(); }

  void take_back();
  void give_again();

private:
  void add(boost kind, int count) const;

  const app::context& context_;
  std::optional<boost> given_;
  std::optional<boost> taken_;
};

}  // namespace game
