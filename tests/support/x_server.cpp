#include "support/x_server.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// A server is ready in a fraction of a second; on a machine busy with a whole check, in a few.
constexpr auto start_limit = 30s;
constexpr auto stop_limit = 5s;
/// The server's descriptor on which it writes the number of its display.
constexpr int display_out = 3;
/// What the child exits with when there is no server to run, as a shell does for a command not found.
constexpr int not_found = 127;

/// Calls nothing that takes a lock, which another thread of the test may have held at the fork.
[[noreturn]] void run_server(int display_pipe, pid_t test, char* const* command) {
  // The server must not outlive a test that crashes, nor start for one that has already gone.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != test) _exit(not_found);
  if (display_pipe == display_out) {
    fcntl(display_out, F_SETFD, 0);
  } else {
    dup2(display_pipe, display_out);
  }
  // Its warnings about the keyboard and fonts say nothing about the test.
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  dup2(nowhere, STDERR_FILENO);
  execvp(command[0], command);
  _exit(not_found);
}

}  // namespace

x_server::x_server(platform::pixel_size screen) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::string words[] = {
      "Xvfb",      "-displayfd", std::to_string(display_out),
      "-screen",   "0",          std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24",
      "-nolisten", "tcp"};
  std::vector<char*> command;
  for (std::string& word : words) command.push_back(word.data());
  command.push_back(nullptr);
  const pid_t test = getpid();
  id_ = fork();
  if (id_ == 0) run_server(ends[1], test, command.data());
  close(ends[1]);
  if (id_ < 0) {
    close(ends[0]);
    throw std::system_error(errno, std::generic_category(), "fork");
  }
  try {
    display_ = ready_display(ends[0]);
  } catch (...) {
    close(ends[0]);
    stop();
    throw;
  }
  close(ends[0]);
}

x_server::~x_server() {
  stop();
}

std::string x_server::ready_display(int from_server) {
  const auto deadline = steady_clock::now() + start_limit;
  std::string said;
  while (said.find('\n') == std::string::npos) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    pollfd server{from_server, POLLIN, 0};
    const int ready = left > 0ms ? poll(&server, 1, static_cast<int>(left.count())) : 0;
    if (ready == 0) throw std::runtime_error("Xvfb did not start within 30 seconds");
    if (ready < 0 && errno == EINTR) continue;
    char bytes[16];
    const ssize_t count = ready < 0 ? -1 : read(from_server, bytes, sizeof bytes);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::generic_category(), "reading from Xvfb");
    if (count > 0) {
      said.append(bytes, static_cast<std::size_t>(count));
      continue;
    }
    int status = 0;
    waitpid(id_, &status, 0);
    id_ = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == not_found) {
      throw std::runtime_error("Xvfb is not installed: scripts/install-packages check installs it");
    }
    throw std::runtime_error("Xvfb ended before it took clients, with status " + std::to_string(status));
  }
  return ":" + said.substr(0, said.find('\n'));
}

void x_server::stop() {
  if (id_ <= 0) return;
  kill(id_, SIGTERM);
  for (const auto deadline = steady_clock::now() + stop_limit; waitpid(id_, nullptr, WNOHANG) == 0;) {
    if (steady_clock::now() > deadline) {
      kill(id_, SIGKILL);
      waitpid(id_, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  id_ = 0;
}

}  // namespace support
