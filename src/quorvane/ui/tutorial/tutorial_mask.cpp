// The tutorial's dark layer. A device draws it once into a file, and shows it from there as a plain picture.
#include <cmath>

#include <fmt/core.h>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "quorvane/ui/tutorial/mod_tutorial.hpp"

namespace quorvane {
namespace {

constexpr float darkness = 0.7F;
// The pause between asking for the save and reading the file back.
constexpr platform::milliseconds save_time{200};
constexpr auto mask_folder = platform::folder::temporary;

}  // namespace

// Draws on group_, which show_step() must have filled before.
platform::display_object& mod_tutorial::creat_mask_snap(const tutorial_mask& mask) {
  const platform::size screen = stage().content_size();
  auto& snapshot = group_->add<platform::canvas>(screen);
  snapshot.set_position(screen.center());
  // Scales the darkness of the whole canvas: an alpha of 0.5 leaves 0.35 of black.
  snapshot.alpha = mask.alpha;
  snapshot.add<platform::rectangle>(platform::rect::around({}, screen), platform::color::black(darkness));
  for (const std::string& anchor_id : mask.transparent_areas) {
    auto& hole = snapshot.add<platform::rectangle>(resolve({anchor_id}));
    // resolve() answers in screen coordinates, but the canvas counts from its centre: on a 960 x
    // 640 screen a hole at (100, 100) moves to (-380, -220).
    hole.set_position(hole.position() - screen.center());
    hole.blendMode = platform::blend_mode::hole;
  }
  return snapshot;
}

void mod_tutorial::creat_mask_snap2(const tutorial_mask& mask, const mask_callback& on_ready) {
  const std::string version = tui_.core().appinfo.get_appinfo("ver_string").text_or();
  // Level 3, step 2 and version "1.4" give "3_2_ver1.4_tutorial_snapshot.png", so a new version
  // draws its masks afresh.
  const std::string file =
      fmt::format("{}_{}_ver{}_tutorial_snapshot.png", params_.level, curr_step_, version);
  if (display_object* picture = show_saved_mask(file)) {
    on_ready(*picture);
    return;
  }

  display_object& snapshot = creat_mask_snap(mask);
  // The reference to the snapshot holds because save_snap() ties this callback to step_life_,
  // which ends when the step is left.
  save_snap(snapshot, file, [this, &snapshot, file, on_ready] {
    // When the file could not be written the snapshot itself serves.
    display_object* picture = show_saved_mask(file);
    if (picture) snapshot.remove_self();
    on_ready(picture ? *picture : snapshot);
  });
}

void mod_tutorial::save_snap(const display_object& snapshot, const std::string& file,
                             std::function<void()> on_saved) {
  // Until the callback has filled the step, shown_step() gives null and neither the mask nor OK
  // moves on.
  touch_disable_ = true;
  stage().save(snapshot, tui_.core().runtime.files.path(file, mask_folder));
  stage().timers().after(save_time, step_life_, [this, on_saved = std::move(on_saved)] {
    touch_disable_ = false;
    tui_.core().calls.scall(on_saved);
  });
}

platform::display_object* mod_tutorial::show_saved_mask(const std::string& file) {
  auto bytes = tui_.core().runtime.files.read(file, mask_folder);
  // Past the cache of pictures, as the file may be about to be replaced.
  auto picture =
      bytes ? stage().assets().graphics().load_texture(std::move(*bytes), platform::picture_use::image)
            : nullptr;
  const platform::size screen = stage().content_size();
  // A picture has whole pixels while the content size may be a fraction: 569.3 is compared as 569,
  // and set_size() below stretches the picture to the exact screen again.
  const platform::pixel_size fitting{static_cast<int>(std::lround(screen.width)),
                                     static_cast<int>(std::lround(screen.height))};
  if (!picture || picture->size() != fitting) return nullptr;

  auto& image = group_->add<platform::image>(std::move(picture));
  image.set_size(screen);
  image.set_position(screen.center());
  return &image;
}

}  // namespace quorvane
