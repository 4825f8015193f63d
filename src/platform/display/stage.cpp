/*
 * Owns the display tree, with its timers, transitions and touches, and holds removed objects until
 * free_removed(). A fixed top group carries two levels, root below overlay; clear() empties them
 * but keeps them. paint() draws the whole tree, while render() draws one object's visible part and
 * is the source for capture() and save().
 */
#include "platform/display/stage.hpp"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "platform/display/painter.hpp"

namespace platform {
namespace {

// The parent itself is not counted, so the two levels stay out of object_count().
std::size_t count_below(const group& parent) {
  std::size_t count = parent.child_count();
  for (std::size_t i = 0; i < parent.child_count(); ++i) {
    if (const group* inner = parent.child(i).as_group()) count += count_below(*inner);
  }
  return count;
}

}  // namespace

stage::stage(size content_size, const platform::clock& time, platform::assets& assets)
    : content_size_(content_size),
      clock_(time),
      assets_(assets),
      timers_(time),
      transitions_(time),
      top_(std::make_unique<group>(*this)),
      root_(&top_->add()),
      overlay_(&top_->add()) {}

stage::~stage() {
  clear();
}

void stage::set_keyboard_focus(keyboard_client* client) {
  keyboard_client* previous = keyboard_focus();
  if (client == previous) return;
  // Set before anyone is told, so the callbacks see the new state. If the loser moves the focus
  // again in on_focus(false), the check below keeps `client` from being told that it gained it.
  keyboard_focus_ = client;
  if (previous) previous->on_focus(false);
  if (client && keyboard_focus() == client) client->on_focus(true);
}

void stage::paint(draw_list& list, pixel_size output) const {
  painter with(list, output,
               transform::scaling(output.width / content_size_.width, output.height / content_size_.height));
  top_->paint(with);
}

rect stage::on_screen_bounds(const display_object& object) const {
  const rect seen = intersection(object.content_bounds(), content_rect());
  return {seen.left, seen.top, std::round(seen.width), std::round(seen.height)};
}

bitmap stage::render(const display_object& object) const {
  const rect seen = on_screen_bounds(object);
  if (seen.empty()) return {};

  const transform parent_space = object.parent() ? object.parent()->content_transform() : transform();
  draw_list list;
  // Moves the visible part's corner to the picture's origin: with seen.left = 30, x = 30 lands on
  // 0.
  painter with(list, {static_cast<int>(seen.width), static_cast<int>(seen.height)},
               transform::translation({-seen.left, -seen.top}) * parent_space);
  object.paint(with);
  return assets_.graphics().render(list);
}

texture_ptr stage::capture(const display_object& object) const {
  bitmap pixels = render(object);
  return pixels.bytes.empty() ? nullptr : assets_.graphics().make_texture(std::move(pixels));
}

bool stage::save(const display_object& object, const std::filesystem::path& file) const {
  const bitmap pixels = render(object);
  // An object with nothing visible fails without a signal; only a failed write is reported.
  if (pixels.bytes.empty()) return false;

  const std::error_code failure = write_file(file, assets_.graphics().encode_png(pixels));
  if (failure) error.emit(fmt::format("cannot write {}: {}", file.string(), failure.message()));
  return !failure;
}

std::size_t stage::object_count() const {
  return count_below(*root_) + count_below(*overlay_);
}

void stage::free_removed() {
  // A destructor may remove further objects.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void stage::clear() {
  for (group* level : {root_, overlay_}) {
    for (display_object* each : level->children()) {
      each->end_life();
      // Only moved aside here: destruction waits for free_removed(), when both levels have been
      // gone through.
      removed_.push_back(level->release(*each));
    }
  }
  free_removed();
}

}  // namespace platform
