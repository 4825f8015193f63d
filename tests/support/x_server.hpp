// An X server of the test's own, for tests that draw in a real window. Each takes a display that no other
// server uses, so that such tests can run side by side.
#pragma once

#include <string>

#include <sys/types.h>

#include "platform/graphics.hpp"

namespace support {

class x_server {
public:
  /// Starts Xvfb with one screen of that size, and waits until it takes clients. Throws std::runtime_error
  /// when Xvfb is missing or does not start.
  explicit x_server(platform::pixel_size screen);
  /// Stops the server.
  ~x_server();
  x_server(const x_server&) = delete;
  x_server& operator=(const x_server&) = delete;

  /// Such as ":3", for DISPLAY.
  const std::string& display() const { return display_; }

private:
  /// Reads the number of the display that the server writes once it is ready.
  std::string ready_display(int from_server);
  void stop();

  pid_t id_ = 0;
  std::string display_;
};

}  // namespace support
