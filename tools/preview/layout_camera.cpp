/*
 * Loads layouts into a headless host, runs their sequences to chosen times and takes a screenshot
 * at each. Text arguments first become shots, one for each matching layout, with their times in
 * ascending order. For each shot the camera adds a temporary holder to the stage, loads the layout
 * into it, centres it, starts the sequence, and then advances the host's clock from picture to
 * picture. The holder is removed afterwards, while the background and the count of logged errors
 * last as long as the camera.
 */
#include "preview/layout_camera.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <fnmatch.h>

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "quorvane/core/text_utils.hpp"

namespace tools {
namespace {

using platform::milliseconds;
using quorvane::tui_node;

// Names are relative to the resource folder, without a leading "res/". With no flags given to
// fnmatch, a `*` also matches slashes, so it reaches into subfolders.
std::vector<std::string> layouts_matching(const std::string& pattern,
                                          const std::filesystem::path& resources) {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::recursive_directory_iterator(resources)) {
    if (file.path().extension() != ".tui") continue;
    std::string name = file.path().lexically_relative(resources).generic_string();
    if (name.starts_with("res/")) name = quorvane::rm_begin_with(name, "res/");
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(std::move(name));
  }
  // Directory iteration has no fixed order; sorting keeps the order of the pictures stable.
  std::ranges::sort(names);
  return names;
}

std::vector<milliseconds> parse_times(const std::string& text) {
  std::vector<milliseconds> times;
  for (const std::string& each : quorvane::split(",", text)) {
    const auto time = quorvane::json_value(each).as_int();
    if (!time || *time < 0) throw std::runtime_error("not a time in milliseconds: " + each);
    times.emplace_back(*time);
  }
  // take() advances the clock by the difference between neighbouring times, so they must not
  // decrease. "200,0" becomes 0, 200.
  std::ranges::sort(times);
  return times;
}

std::pair<std::string, std::string> id_and_value(const std::string& text) {
  const auto halves = quorvane::split("=", text, 2);
  if (halves.size() != 2) throw std::runtime_error("expected id=value: " + text);
  return {halves[0], halves[1]};
}

}  // namespace

std::vector<shot> shot::parse(const std::string& text, const std::filesystem::path& resources) {
  auto parts = quorvane::split("@", text, 3);
  // Missing parts become empty strings. "a.tui@@0,200" has an empty sequence, which selects the
  // auto-play one, and two times.
  parts.resize(3);
  const auto times = parts[2].empty() ? std::vector<milliseconds>() : parse_times(parts[2]);
  std::vector<shot> shots;
  for (std::string& layout : layouts_matching(parts[0], resources)) {
    shots.push_back({std::move(layout), parts[1], times});
  }
  if (shots.empty()) throw std::runtime_error("no such layout: " + parts[0]);
  return shots;
}

// The host is built from `options_`, so `options_` must stay declared before it.
layout_camera::layout_camera(camera_options options, const std::filesystem::path& data_dir)
    : options_(std::move(options)),
      host_({.folders = platform::folder_paths::below(data_dir, options_.resources),
             .content_size = options_.content_size}),
      framework_(host_.runtime()) {
  // Connected before init(), so that errors logged during start-up count too.
  framework_.log.error_written.connect(life_, [this](const std::string&) { ++error_count_; });
  framework_.init();
  platform::stage& stage = host_.runtime().stage;
  // Added before any holder, so that it lies behind the layouts.
  stage.root().add<platform::rectangle>(stage.content_rect(), options_.background);
}

std::vector<platform::bitmap> layout_camera::take(const shot& wanted) {
  platform::group& holder = host_.runtime().stage.root().add();
  const tui_node root = framework_.tui.loadtui(holder, wanted.layout);
  // Done before the sequence starts, so the position comes from the layout as loaded.
  if (!options_.corner) centre(root);
  const milliseconds length = play(root, wanted);

  std::vector<platform::bitmap> pictures;
  milliseconds now{0};
  for (const milliseconds time : wanted.times.empty() ? std::vector{length} : wanted.times) {
    // Times count from the start of the sequence, but the clock needs steps: 0, 100, 250 advance
    // it by 0, 100 and 150.
    host_.advance(time - std::exchange(now, time));
    host_.runtime().run_frame();
    // Follows the frame, so that the requested texts, frames and visibility have the last word
    // over what the sequence has just set. It is repeated for each picture because the next frame
    // may change them again.
    dress(root);
    pictures.push_back(picture(fmt::format("{} {} {}", std::filesystem::path(wanted.layout).stem().string(),
                                           wanted.sequence, time.count())));
  }
  holder.remove_self();
  return pictures;
}

// The holder moves, as a sequence may move the root itself.
void layout_camera::centre(const tui_node& root) const {
  if (!root) return;
  const platform::size box = root.tui_contentSize();
  if (box == options_.content_size) return;
  // A group is centred by the middle of its content box, any other node by its own origin. The
  // root's transform turns that point into holder coordinates. An untransformed 200x100 group on a
  // 640x1136 screen has its middle at (100, 50), so the holder goes to (320 - 100, 568 - 50) =
  // (220, 518).
  const platform::point middle =
      root.tui_type() == quorvane::tui_kind::group ? box.center() : platform::point{};
  root->parent()->set_position(options_.content_size.center() - root->local_transform().apply(middle));
}

void layout_camera::dress(const tui_node& root) const {
  for (const std::string& each : options_.texts) {
    const auto [id, text] = id_and_value(each);
    root.set_child_text(id, text);
  }
  for (const std::string& each : options_.frames) {
    const auto [id, frame] = id_and_value(each);
    root.tui_all(id).setFramebyName(frame);
  }
  for (const std::string& id : options_.hidden) root.set_child_visible(id, false);
  // Runs after the hiding, so an id in both lists ends up visible.
  for (const std::string& id : options_.shown) root.set_child_visible(id, true);
}

milliseconds layout_camera::play(const tui_node& root, const shot& wanted) const {
  if (wanted.sequence.empty()) return root.play_autoplay(1);
  const quorvane::c_timeline timeline = root.play(wanted.sequence, 1);
  // An unknown sequence is logged rather than thrown, so the shot is still taken and the error
  // shows up in the count.
  if (!timeline) framework_.log.error(wanted.layout, "has no sequence", wanted.sequence);
  return timeline.length();
}

platform::bitmap layout_camera::picture(const std::string& caption) {
  constexpr float caption_pixels = 13;
  platform::group& overlay = host_.runtime().stage.overlay().add();
  overlay.isVisible = options_.captions;
  auto& label = overlay.add<platform::text>(
      platform::text_options{.text = caption, .font_size = caption_pixels / options_.zoom});
  label.set_anchor(0, 0);
  // The dark backing needs the label's bounds, so it is made second and then moved behind the
  // text.
  overlay.add<platform::rectangle>(label.content_bounds(), platform::color::black(0.6F)).to_back();

  platform::bitmap taken = host_.screenshot(options_.zoom);
  // Otherwise this caption would still be there in the next picture.
  overlay.remove_self();
  return taken;
}

std::string layout_camera::encode_png(const platform::bitmap& picture) {
  return host_.runtime().assets.graphics().encode_png(picture);
}

}  // namespace tools
