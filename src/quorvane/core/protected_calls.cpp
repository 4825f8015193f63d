/*
 * Runs callbacks inside one try block, attempt(), which turns whatever is thrown into a text; the
 * callers log that text and answer false. An empty callback also gives false but logs nothing. The
 * delayed form goes through scall() when its timer fires, and its result is dropped.
 */
#include "quorvane/core/protected_calls.hpp"

#include <exception>
#include <source_location>

#include <fmt/core.h>

namespace quorvane {
namespace {

constexpr platform::milliseconds call_delay{100};

/// The error's text, when there was one.
std::optional<std::string> attempt(const protected_calls::action& function) {
  try {
    function();
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

bool protected_calls::scall(const action& function) const {
  if (!function) return false;
  const auto error = attempt(function);
  if (error) {
    const auto routine = std::source_location::current();
    log_.error(fmt::format("!!!error in scall : file: {} line: {} line: {} ",
                           source_name(routine.file_name()), routine.line(), routine.function_name()));
    log_.error(*error);
  }
  return !error;
}

void protected_calls::delay_scall(platform::tie life, action function) const {
  // The timer's function holds `this`, so this object has to be there when it fires.
  timers_.after(call_delay, std::move(life), [this, function = std::move(function)] { scall(function); });
}

bool protected_calls::safe_call(std::string_view name, const action& on_error, const action& function) const {
  if (!function) return false;
  const auto error = attempt(function);
  if (!error) return true;

  // Logged before `on_error` runs, so that the first error is on record even if the handler
  // throws.
  log_.error(fmt::format("=================Error in safe_call :{}", name));
  log_.error(*error);
  if (on_error) on_error();
  return false;
}

}  // namespace quorvane
