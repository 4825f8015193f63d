#include "platform/desktop/rasteriser_threads.hpp"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr const char* count_variable = "LP_NUM_THREADS";

/// Mesa starts a thread for each core and wakes them all for every frame, which in a virtual machine costs
/// dear: a frame drawn in small regions, as most are, costs more in waking them than they save. Six keep a
/// whole frame, as in a scroll, about as quick as all of them.
constexpr int most_threads = 6;

}  // namespace

std::optional<int> rasteriser_threads(int cores) {
  // On no more cores Mesa starts no more threads, one for each core, and on one core none: it draws on the
  // calling thread.
  if (cores <= most_threads) return std::nullopt;
  return most_threads;
}

rasteriser_setting::rasteriser_setting(int cores) {
  if (std::getenv(count_variable)) return;
  threads_ = rasteriser_threads(cores);
  if (threads_) setenv(count_variable, std::to_string(*threads_).c_str(), 1);
}

std::vector<std::string> rasteriser_setting::environment_for_children(char* const* environment) const {
  const std::string ours = std::string(count_variable) + "=";
  std::vector<std::string> variables;
  for (char* const* each = environment; each && *each; ++each) {
    std::string variable = *each;
    if (!threads_ || !variable.starts_with(ours)) variables.push_back(std::move(variable));
  }
  return variables;
}

}  // namespace platform
