/*
 * Answers the app's questions to the system through POSIX and SDL. now() counts from the clock's
 * construction on the steady clock, so setting the system's time does not disturb it, while
 * epoch_seconds() follows that time.
 */
#include "platform/desktop/desktop_system.hpp"

#include <array>
#include <ctime>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/sdl.hpp"

namespace platform {

milliseconds system_clock::now() const {
  return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start_);
}

std::int64_t system_clock::epoch_seconds() const {
  return std::time(nullptr);
}

std::chrono::seconds system_clock::utc_offset(std::int64_t epoch_seconds) const {
  const std::time_t instant = epoch_seconds;
  std::tm local{};
  // The offset is that of the given instant, so it changes with summer time; two hours east of UTC
  // is 7200. A failed lookup gives 0, in step with "UTC" in zone_name.
  return std::chrono::seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

std::string system_clock::zone_name(std::int64_t epoch_seconds) const {
  const std::time_t instant = epoch_seconds;
  std::tm local{};
  return localtime_r(&instant, &local) && local.tm_zone ? local.tm_zone : "UTC";
}

bool browser_links::open_url(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  // Collects the helpers that have exited, which would otherwise stay as zombies. waitpid gives 0
  // for one still running, and that one is kept.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::string program = "xdg-open";
  std::string address = url;
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  // Success means that xdg-open was started, not that a page was opened.
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  children_.push_back(child);
  return true;
}

device_profile this_machine() {
  device_profile profile = device_profile::desktop();
  if (utsname system{}; uname(&system) == 0) {
    profile.platform_version = system.release;
    profile.architecture = system.machine;
  }
  const std::unique_ptr<SDL_Locale, freed_by<SDL_free>> locale(SDL_GetPreferredLocales());
  // A locale without a country, such as plain "en", changes neither field, so the two are not
  // mixed from different sources.
  if (locale && locale->language && locale->country) {
    profile.language = locale->language;
    profile.country = locale->country;
  }
  return profile;
}

}  // namespace platform
