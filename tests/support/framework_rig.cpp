/*
 * Takes the framework through the life of an app on the headless rig. start() builds it on the
 * present runtime and hooks the public lists to its signals, so error lines and events add up
 * across restarts. quit() destroys the framework before the base class replaces the runtime it was
 * built on. Resources written in between, by hand or through ship(), are there for the next
 * start().
 */
#include "support/framework_rig.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace support {
namespace {

using quorvane::json_value;

constexpr std::array store_targets{"apple", "google", "amazon"};

}  // namespace

framework_rig::framework_rig(const framework_rig_options& options)
    : rig(options.platform), server(options.server) {
  if (options.platform.resources.empty()) write_default_resources();
  if (options.start) start();
}

framework_rig::~framework_rig() = default;

void framework_rig::start() {
  framework_ = std::make_unique<quorvane::quorvane_private>(
      runtime(), quorvane::framework_options{.server = server, .console = nullptr});
  // Connected before init(), so that errors and events raised while the framework initialises are
  // recorded too.
  framework_->log.error_written.connect(life,
                                        [this](const std::string& line) { error_lines.push_back(line); });
  framework_->events.quorvaneEvent.connect(life, [this](const auto& event) { events.push_back(event); });
  facade().init(on_transfer);
  host().start();
}

void framework_rig::quit() {
  // Suspending comes first, while the framework still exists to react to it.
  host().suspend();
  framework_.reset();
  // The qualified name matters: a plain restart() is this class's own, which would call quit()
  // again without end.
  rig::restart();
}

void framework_rig::restart(std::chrono::seconds away) {
  quit();
  // quit() has already made a new host with the old time, so the jump moves the new clock, before
  // the framework starts and looks at it.
  host().clock().jump(away);
  start();
}

void framework_rig::leave_for(std::chrono::seconds away) {
  host().suspend();
  host().clock().jump(away);
  host().resume();
}

void framework_rig::advance_online(std::chrono::seconds time) {
  host().finish_requests();
  // For 3 seconds this makes three steps of one second and four rounds of answers, the first of
  // them for requests that were already waiting.
  for (; time.count() > 0; --time) {
    advance(std::chrono::seconds{1});
    host().finish_requests();
  }
}

std::string framework_rig::next_alert() {
  advance(platform::milliseconds{100});
  const auto* shown = runtime().dialogs.current_alert();
  return shown ? shown->title + ": " + shown->message : "";
}

std::size_t framework_rig::errors_with(std::string_view text) const {
  return std::ranges::count_if(
      error_lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

void framework_rig::write_file(const std::string& name, platform::folder dir, std::string_view content) {
  EXPECT_FALSE(platform::write_file(runtime().files.path(name, dir), content)) << name;
}

std::string framework_rig::read_file(const std::string& name, platform::folder dir) {
  return runtime().files.read(name, dir).value_or("");
}

void framework_rig::write_default_resources() {
  for (const char* layer : {"", "editions/gloamfinch"}) {
    const auto base = source_dir() / "assets" / layer;
    for (const char* folder :
         {"quorvane", "quorvane/lang", "quorvane_app/dat", "quorvane_app/ads", "quorvane_app/lang"}) {
      // With the error code, a folder that a layer lacks gives an empty iteration instead of an
      // exception.
      std::error_code missing;
      for (const auto& file : std::filesystem::directory_iterator(base / folder, missing)) {
        if (!file.is_regular_file()) continue;
        // Paths are taken relative to the layer, so an edition's "quorvane/lang/x" lands on the
        // common file of that name and, coming second, replaces it.
        write_resource(file.path().lexically_relative(base), platform::read_file(file).value());
      }
    }
  }
  write_resource("quorvane_app/level/stages.jsn", R"({
    "1": {"stageid": 1, "levels": "1-5", "unlocked": 1, "title": "Meadow"},
    "2": {"stageid": 2, "levels": "6-10", "unlocked": 0, "title": "Forest"}})");
  write_resource("quorvane_app/level/levels.jsn", R"({"1": {"unlocked": 1, "title": "First"}})");
  write_resource("quorvane_app/level/params.jsn", "[]");
}

void framework_rig::ship(const std::string& category, const json_value::fields& values) {
  for (const char* target : store_targets) {
    const std::string name = "quorvane_app/dat/" + category + "_" + target + ".jsn";
    auto shipped = json_value::parse(read_file(name, platform::folder::resources));
    // Keys that are not given keep their shipped values.
    for (const auto& [key, value] : values) shipped = shipped.with(key, value);
    write_resource(name, shipped.dump());
  }
}

}  // namespace support
