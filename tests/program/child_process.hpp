// A forked copy of the test, or another program in its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/paths.hpp"

namespace support {

struct process_result {
  /// As a shell gives it: the exit code, or 128 and the signal.
  int status = 0;
  std::string out;
  std::string err;
};

/// It is killed with this object, unless it has been waited for.
class child_process {
public:
  /// The child exits with 0 when `work` returns, and with 1 and the message when it throws.
  explicit child_process(const std::function<void()>& work);
  /// The program gets no other environment than these "NAME=value" entries.
  child_process(std::vector<std::string> command, std::vector<std::string> environment);
  ~child_process();

  void send(int signal) const;
  process_result wait();

private:
  scratch_dir streams_;
  pid_t id_ = 0;
};

}  // namespace support
