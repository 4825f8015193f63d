// What the operating system gives the app: the time, a browser, and who it is.
#pragma once

#include <chrono>
#include <vector>

#include <sys/types.h>

#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/services.hpp"

namespace platform {

class system_clock final : public clock {
public:
  milliseconds now() const override;
  std::int64_t epoch_seconds() const override;
  std::chrono::seconds utc_offset(std::int64_t epoch_seconds) const override;
  std::string zone_name(std::int64_t epoch_seconds) const override;

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Hands web addresses, and nothing else, to xdg-open. No shell sees them.
class browser_links final : public link_opener {
public:
  bool open_url(const std::string& url) override;

private:
  std::vector<pid_t> children_;
};

/// The desktop's profile, with the system's version and the user's language and country.
device_profile this_machine();

}  // namespace platform
