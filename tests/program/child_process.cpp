/*
 * Runs work or another program in a forked child and gives back its exit status and output. The
 * child writes its two streams to files in a scratch folder made before the fork, and the parent
 * reads them after the child's end. In the parent, id_ is the child's process id until wait() sets
 * it to 0, which turns send() and the destructor into no-ops.
 */
#include "program/child_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"

namespace support {
namespace {

void redirect(int stream, const std::filesystem::path& file) {
  // The copy that dup2 makes lacks the close-on-exec flag, so the stream outlives execve while the
  // first descriptor does not.
  dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), stream);
}

std::vector<char*> null_terminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers(texts.size() + 1);
  for (std::size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
  return pointers;
}

}  // namespace

child_process::child_process(const std::function<void()>& work) : id_(fork()) {
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  redirect(STDOUT_FILENO, streams_.path() / "out");
  redirect(STDERR_FILENO, streams_.path() / "err");
  // The child must never return into the test, whose objects belong to the parent.
  try {
    work();
    std::_Exit(EXIT_SUCCESS);
  } catch (const std::exception& failure) {
    std::fputs(failure.what(), stderr);
    std::_Exit(EXIT_FAILURE);
  }
}

child_process::child_process(std::vector<std::string> command, std::vector<std::string> environment)
    : child_process([&] {
        execve(command.front().c_str(), null_terminated(command).data(), null_terminated(environment).data());
        // Reached on failure alone, since execve does not return otherwise; the other
        // constructor's catch turns it into status 1.
        throw std::system_error(errno, std::generic_category(), command.front());
      }) {}

child_process::~child_process() {
  if (id_ == 0) return;
  send(SIGKILL);
  waitpid(id_, nullptr, 0);
}

void child_process::send(int signal) const {
  // kill() with 0 would signal the test's whole process group.
  if (id_ != 0) kill(id_, signal);
}

process_result child_process::wait() {
  int status = 0;
  waitpid(std::exchange(id_, 0), &status, 0);
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          .out = platform::read_file(streams_.path() / "out").value_or(""),
          .err = platform::read_file(streams_.path() / "err").value_or("")};
}

}  // namespace support
