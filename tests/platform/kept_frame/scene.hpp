// A small scene of plain pieces on an opaque ground, 200 pixels square, and what the kept frame makes of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/kept_frame/scan.hpp"
#include "support/rig.hpp"

namespace platform {

inline constexpr color red{1, 0, 0};
inline constexpr color blue{0, 0, 1};
inline constexpr color yellow{1, 1, 0, 0.6F};

struct small_scene : testing::Test {
  support::rig rig{{.content_size = {200, 200}}};
  group& root = rig.root();
  rectangle& ground = root.add<rectangle>(rig.stage().content_rect(), color{0.2F, 0.3F, 0.2F});
  rectangle& far_away = root.add<rectangle>(rect{150, 150, 40, 40}, blue);
  rectangle& piece = root.add<rectangle>(rect{20, 20, 10, 10}, red);

  scanned_list painted() {
    draw_list list;
    rig.stage().paint(list, {200, 200});
    return scanned_list(std::move(list));
  }
};

/// A picture opaque all over, stretched over the strip from x 64 to 128, drawn once so that it is uploaded.
inline image& add_opaque_strip(support::rig& rig) {
  auto& strip = rig.root().add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{16, 16}, std::vector<std::uint8_t>(16 * 16 * 4, 255)}));
  strip.set_size({64, 200});
  strip.set_position({96, 100});
  rig.host().screenshot();
  return strip;
}

inline bool covers(const std::vector<pixel_box>& regions, const pixel_box& box) {
  return std::ranges::any_of(regions,
                             [&](const pixel_box& region) { return intersection(region, box) == box; });
}

}  // namespace platform
