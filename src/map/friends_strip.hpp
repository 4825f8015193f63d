// The friends' best scores on a level, side by side, each with a heart that sends that friend a life. A
// player who is not connected sees the invitation to connect in its place.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "context.hpp"

namespace app {

/// A first name as the strip has room for it. It is never cut inside a character.
std::string strip_name(std::string_view first_name);

class friends_strip {
public:
  /// The layout holds `lay_tops` and `grp_btns`.
  friends_strip(const context& game, quorvane::tui_node layout);

  /// Fills the strip afresh.
  void set_top_scores(int level, std::int64_t own_score);
  /// Scores that are still on their way are no longer shown.
  void stop_filling() { asking_.renew(); }

private:
  void fill(const std::vector<quorvane::top_score_entry>& entries);
  void add_item(int place, const quorvane::top_score_entry& entry, const std::string& first_name);
  void send_life(const quorvane::tui_node& item, const std::string& user_id);
  bool was_sent(const std::string& user_id) const;

  const context& game_;
  quorvane::tui_node layout_;
  quorvane::tui_node items_;
  /// The friends that a life has been sent to, or is being sent to, from this strip.
  std::set<std::string> recorded_;
  platform::lifetime asking_;
};

}  // namespace app
