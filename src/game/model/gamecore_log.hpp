// The log that the engines of a game write to. Its owner makes one and hands it to every engine it builds,
// so switching it from any engine switches the debug lines of them all; error lines are written whatever
// the switch says. A debug line is formatted only when it is going to be written: every step of the
// engine has one, with a dump of the board.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace game {

class gamecore_log {
public:
  using sink = std::function<void(const std::string&)>;

  struct sinks {
    /// Asked before each debug line is formatted; when it says no, the line is dropped. Absent: yes.
    std::function<bool()> debug_wanted;
    sink debug;
    sink error;
  };

  explicit gamecore_log(sinks to) : to_(std::move(to)) {}

  /// Off drops the debug lines; errors are still written.
  void set_on(bool on) { on_ = on; }
  bool debug_on() const { return on_ && to_.debug && (!to_.debug_wanted || to_.debug_wanted()); }

  template <class... Values>
  void debug(fmt::format_string<Values...> format, Values&&... values) const {
    if (debug_on()) to_.debug(fmt::format(format, std::forward<Values>(values)...));
  }
  void error(const std::string& line) const {
    if (to_.error) to_.error(line);
  }

private:
  sinks to_;
  bool on_ = true;
};

}  // namespace game
