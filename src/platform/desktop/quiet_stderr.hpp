// Mutes standard error for a moment. While SDL tries its drivers, the libraries behind them complain about
// every display and sound card that the machine does not have.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

class quiet_stderr {
public:
  quiet_stderr() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }

  ~quiet_stderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

  quiet_stderr(const quiet_stderr&) = delete;
  quiet_stderr& operator=(const quiet_stderr&) = delete;

private:
  int saved_;
};

}  // namespace platform
