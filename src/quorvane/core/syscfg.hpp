// The system flags that the rest of the framework branches on. All are false until init() has run.
#pragma once

#include <optional>

#include "platform/device.hpp"

namespace quorvane {

class app_files;
class logger;

class syscfg {
public:
  explicit syscfg(const platform::device_profile& device) : device_(device) {}

  bool debug = false;
  bool simulator = false;
  /// The platform has its newer display conventions: anchor points, and colour channels from 0 to 1.
  bool graphic2 = false;

  /// Reads the debug switch file and sets the three flags. A "debug" there that is not a boolean is logged
  /// and counts as missing.
  void init(const app_files& files, const logger& log);

  /// Unlike the field, this stays true in the simulator whatever has been forced.
  bool is_debug() const;
  bool is_simulator() const { return device_.environment == "simulator"; }
  bool is_graphic2() const;
  /// Forces debug mode on or off for the rest of the run.
  void set_debugmode(bool on);

private:
  const platform::device_profile& device_;
  std::optional<bool> debug_file_value_;
  std::optional<bool> debug_mode_;
};

}  // namespace quorvane
