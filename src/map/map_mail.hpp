// The world map's mail: the friends' requests that wait for an answer, the badge that counts them, and the
// way into the inbox.
#pragma once

#include <functional>
#include <vector>

#include "context.hpp"

namespace app {

class map_mail {
public:
  /// The layout holds the badge `lay_mail` and its count `lbl_mail`.
  map_mail(const context& game, quorvane::tui_node layout);

  void update_mail(std::function<void()> on_done = {});
  void show_mail_message();
  /// Forgets the requests, and those that are on their way.
  void clear();
  /// The map is being left: no answer counts any more.
  void stop() { asking_.end(); }

private:
  void keep(const std::vector<quorvane::apprequest>& requests);
  void show_count(std::size_t count) const;

  const context& game_;
  quorvane::tui_node layout_;
  std::vector<quorvane::apprequest> apprequests_;
  platform::lifetime asking_;
};

}  // namespace app
