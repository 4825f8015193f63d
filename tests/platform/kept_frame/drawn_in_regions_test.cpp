// Scenes drawn frame by frame in regions through the real renderer, each frame held pixel by pixel against
// the whole frame drawn anew, in a texture and in a window's back buffer: pieces that move, turn, fade and
// come and go over an opaque ground, and where that cannot reach, a picture that fades, shows its sheet's
// next frame, blends otherwise or is clipped otherwise below a kept cell, a screen with no ground, commands
// that come below a layer away from a kept cell, covers whose edges fall between pixels or whose pictures
// fade out at their rims, and a frame equal to the last.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/sdl_graphics.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/image_sheet.hpp"
#include "platform/display/shapes.hpp"
#include "platform/kept_frame/frame_damage.hpp"
#include "support/kept_frame_check.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

using rgba = std::array<std::uint8_t, 4>;

constexpr color ground_color{0.2F, 0.3F, 0.2F};
constexpr color red{1, 0, 0};
constexpr color blue{0, 0, 1};
constexpr color yellow{1, 1, 0, 0.6F};

/// Where the renderer keeps the frame: in a texture of its own, or in a window that keeps its back buffer, as
/// a window of the offscreen driver does from frame to frame, and a desktop's when EGL is asked to.
enum class kept_in { texture, back_buffer };

std::unique_ptr<sdl_graphics> window_for(kept_in where) {
  if (where == kept_in::texture) return nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  auto window = std::make_unique<sdl_graphics>(sdl_renderer::in_window("", {200, 200}));
  window->renderer().start();
  if (!window->renderer().keeps_back_buffer()) throw std::runtime_error("the window keeps no back buffer");
  return window;
}

struct kept_frame_scene {
  explicit kept_frame_scene(kept_in where = kept_in::texture) : window(window_for(where)) {}

  std::unique_ptr<sdl_graphics> window;
  support::rig rig{{.content_size = {200, 200}, .graphics = window.get()}};
  group& root = rig.root();

  /// Each texel as `ink` gives it.
  texture_ptr picture(pixel_size size, const std::function<rgba(int x, int y)>& ink) {
    bitmap pixels{size, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(size.width) * size.height)};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        std::ranges::copy(ink(x, y), &pixels.bytes[4 * (static_cast<std::size_t>(y) * size.width + x)]);
      }
    }
    return rig.host().runtime().assets.graphics().make_texture(std::move(pixels));
  }
  texture_ptr picture(pixel_size size, rgba ink) {
    return picture(size, [ink](int, int) { return ink; });
  }

  static image& placed(image& made, const rect& box) {
    made.set_size({box.width, box.height});
    made.set_position(box.center());
    return made;
  }

  /// Draws the scene whole, and then a frame for each step, each of which must be drawn in regions. A piece
  /// in the far corner moves in every frame, so that a fault which leaves a frame with nothing to draw is
  /// seen in that frame.
  void expect_each_frame_as_whole(const std::vector<std::function<void()>>& steps) {
    support::kept_frame_check check(rig.host());
    auto& ticker = root.add<rectangle>(rect{180, 180, 8, 8}, color{1, 1, 1});
    rig.host().frame();
    for (const auto& step : steps) {
      step();
      ticker.x = ticker.x == 184 ? 188 : 184;
      try {
        rig.host().frame();
      } catch (const std::logic_error& fault) {
        FAIL() << "frame " << check.partial_frames + check.whole_frames + check.still_frames << ": "
               << fault.what();
      }
    }
    EXPECT_EQ(check.partial_frames, static_cast<int>(steps.size())) << "each step drawn in regions";
    for (const auto& fault : check.faults()) {
      ADD_FAILURE() << "frame " << fault.frame << ": " << fault.pixels << " pixels, the first at "
                    << fault.at.x << ", " << fault.at.y;
    }
  }
};

constexpr std::array ways{kept_in::texture, kept_in::back_buffer};

std::string name_of(kept_in where) {
  return where == kept_in::texture ? "kept in a texture" : "kept in the back buffer";
}

TEST(a_kept_cell, is_drawn_anew_when_what_it_holds_changed_under_a_popup) {
  // A change under the popup is no damage, so the cell that holds the tile is not drawn again then. When the
  // popup closes, only the cell's digest can tell that the tile looks otherwise, though it lies where it lay:
  // it changes in its colour alone, in the texels that it reads alone, in how it blends or in its clip.
  const std::vector<std::pair<std::string, std::function<void(image&, container&)>>> changes{
      {"a fade", [](image& tile, container&) { tile.alpha = 0.4F; }},
      {"the sheet's next frame", [](image& tile, container&) { ASSERT_TRUE(tile.set_frame(2)); }},
      {"a blend", [](image& tile, container&) { tile.blendMode = blend_mode::add; }},
      {"a clip",
       [](image&, container& clip) {
         clip.set_size({16, 16});
       }},
  };
  for (const kept_in where : ways) {
    for (const auto& [name, change] : changes) {
      SCOPED_TRACE(name_of(where) + ", " + name);
      kept_frame_scene scene(where);
      // Commands: the ground 0, the tile 1 from a sheet of two frames, in a clip that shows its middle, then
      // the piece and the popup over the tile, all within the cell at the top left.
      scene.root.add<rectangle>(scene.rig.stage().content_rect(), ground_color);
      texture_ptr frames = scene.picture({32, 16}, [](int x, int) {
        return x < 16 ? rgba{40, 160, 220, 255} : rgba{220, 120, 40, 255};
      });
      auto& clip = scene.root.add<container>(size{10, 16});
      clip.set_position({18, 18});
      auto& tile = clip.add<image>(
          std::make_shared<image_sheet>(frames, sheet_options::grid({32, 16}, {16, 16}, 2)), 1);
      auto& piece = scene.root.add<rectangle>(rect{40, 40, 8, 8}, red);
      auto& popup = scene.root.add<rectangle>(rect{4, 4, 30, 30}, color{0.9F, 0.9F, 0.8F});
      scene.expect_each_frame_as_whole({
          [&] { piece.x += 4; },        // the cell is kept with the tile, below the piece
          [&] { change(tile, clip); },  // where nothing shows it
          [&] { popup.remove_self(); },
      });
    }
  }
}

TEST(a_kept_frame_with_no_ground, shows_black_where_nothing_was_drawn_since_it_was_kept) {
  for (const kept_in where : ways) {
    SCOPED_TRACE(name_of(where));
    kept_frame_scene scene(where);
    // Commands: the low piece 0, and the pale picture 1 in its cell, above it.
    auto& low = scene.root.add<rectangle>(rect{10, 10, 12, 12}, red);
    auto& pale = kept_frame_scene::placed(scene.root.add<image>(scene.picture({4, 4}, {220, 220, 120, 255})),
                                          rect{42, 38, 4, 4});
    pale.alpha = 0.5F;
    scene.expect_each_frame_as_whole({
        [&] { pale.x += 4; },  // the cell is kept with the low piece
        [&] { low.y += 20; },  // drawn on black, and the cell no longer holds what lies below
        // Over where the low piece was: the cell is drawn anew, and must start on black again.
        [&] { pale.x = pale.y = 16; },
    });
  }
}

/// A layer on the right, away from the cell at the top left, and what comes below it.
struct layer_case {
  std::string name;
  /// A canvas with a translucent rectangle in it, else a masked picture.
  bool is_canvas = false;
  /// The pictures that come below it, each a command of its own.
  int below = 1;
};

TEST(a_part_of_a_region, never_starts_where_a_layer_is_open) {
  // The cell at the top left is kept below the piece that moves there, and ends where the piece's command
  // begins. Then pictures come in the bottom-left corner, below the layer, which lies in other cells: the
  // digest of the cell is as it was, but the place where the cell ends now falls within the layer. A part
  // that started there would meet the layer's end with no layer open.
  const std::vector<layer_case> cases{
      {.name = "a canvas, one command below", .is_canvas = true},
      {.name = "a canvas, two commands below", .is_canvas = true, .below = 2},
      {.name = "a masked picture, one command below"},
      {.name = "a masked picture, two commands below", .below = 2},
      {.name = "a masked picture, three commands below", .below = 3},
  };
  for (const kept_in where : ways) {
    for (const layer_case& each : cases) {
      SCOPED_TRACE(name_of(where) + ", " + each.name);
      kept_frame_scene scene(where);
      scene.root.add<rectangle>(scene.rig.stage().content_rect(), ground_color);
      display_object* layered = nullptr;
      if (each.is_canvas) {
        auto& veil = scene.root.add<canvas>(size{40, 40});
        veil.add<rectangle>(rect::around({}, {30, 30}), color{1, 0, 0, 0.5F});
        layered = &veil;
      } else {
        auto& masked = kept_frame_scene::placed(
            scene.root.add<image>(scene.picture(
                {40, 40},
                [](int x, int y) {
                  return rgba{static_cast<std::uint8_t>(6 * x), 90, static_cast<std::uint8_t>(6 * y), 255};
                })),
            rect{140, 40, 40, 40});
        masked.set_mask(scene.picture({40, 40}, [](int x, int y) {
          const bool is_inside = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 18 * 18;
          return is_inside ? rgba{255, 255, 255, 255} : rgba{};
        }));
        layered = &masked;
      }
      layered->set_position({160, 60});
      auto& piece = scene.root.add<rectangle>(rect{20, 20, 10, 10}, red);
      scene.expect_each_frame_as_whole({
          [&] { piece.x += 4; },  // the cell is kept, up to the piece
          [&] {
            for (int i = 0; i < each.below; ++i) {
              const auto shade = static_cast<std::uint8_t>(80 * i);
              kept_frame_scene::placed(scene.root.add<image>(scene.picture({4, 4}, {220, shade, 60, 255})),
                                       rect{10.0F + 20 * i, 160, 16, 16});
            }
            layered->to_front();
            piece.to_front();
            piece.x += 4;
          },
          [&] { piece.y += 4; },
      });
    }
  }
}

/// A red picture moves below a cover. The cover's edge falls on a side of the region, or of the picture's
/// clip, where the cover does not draw or lets some through.
struct edge_case {
  std::string name;
  rect piece;
  std::optional<rect> clip;
  point step;
  rect cover;
  /// A picture, opaque within a clear rim of 16 texels of its 64; else of plain colour.
  bool has_rim = false;
};

TEST(a_cover, is_no_cover_where_its_edge_shows_what_lies_beneath) {
  // A part of a region that starts on a cover keeps what the kept frame holds below it, and a change under a
  // cover is no damage: both hold only where the cover draws every pixel of the box and lets nothing through.
  // Boxes end on whole pixels at the sides of cells (one at x 64) and of clips. The plain covers' edges lie
  // past the middle of the pixel beside that side, at .6, so that it is not drawn; the rims begin where the
  // picture's opacity changes from cell to cell, and that pixel reads half of the rim's first texel.
  const std::vector<edge_case> cases{
      {.name = "a plain cover's edge on the side of a cell",
       .piece = {40, 100, 30, 10},
       .step = {-10, 0},
       .cover = {64.6F, 90.3F, 55.8F, 40.4F}},
      {.name = "a plain cover's edge on the side of a clip",
       .piece = {30, 110, 40, 6},
       .clip = rect{50, 100, 40, 30},
       .step = {0, 3},
       .cover = {50.6F, 95.3F, 69.8F, 45.4F}},
      {.name = "a rim on the side of a cell",
       .piece = {50, 41, 20, 8},
       .step = {20, 0},
       .cover = {15.5F, 15.5F, 64, 64},
       .has_rim = true},
      {.name = "a rim on the side of a clip",
       .piece = {60, 45, 30, 5},
       .clip = rect{40, 40, 34, 20},
       .step = {0, 3},
       .cover = {25.5F, 25.5F, 64, 64},
       .has_rim = true},
  };
  for (const kept_in where : ways) {
    for (const edge_case& each : cases) {
      SCOPED_TRACE(name_of(where) + ", " + each.name);
      kept_frame_scene scene(where);
      scene.root.add<rectangle>(scene.rig.stage().content_rect(), ground_color);
      group* holder = &scene.root;
      point origin;
      if (each.clip) {
        auto& clip = scene.root.add<container>(size{each.clip->width, each.clip->height});
        clip.set_position(each.clip->center());
        holder = &clip;
        origin = each.clip->center();
      }
      rect box = each.piece;
      box.left -= origin.x;
      box.top -= origin.y;
      image& piece =
          kept_frame_scene::placed(holder->add<image>(scene.picture({4, 4}, {255, 0, 0, 255})), box);
      if (each.has_rim) {
        const auto rimmed = [](int x, int y) {
          const bool is_rim = x < 16 || y < 16 || x >= 48 || y >= 48;
          return is_rim ? rgba{} : rgba{230, 200, 60, 255};
        };
        kept_frame_scene::placed(scene.root.add<image>(scene.picture({64, 64}, rimmed)), each.cover);
      } else {
        scene.root.add<rectangle>(each.cover, color{0.9F, 0.9F, 0.8F});
      }
      scene.expect_each_frame_as_whole({[&] { piece.set_position(piece.position() + each.step); }});
    }
  }
}

TEST(a_frame_equal_to_the_last, draws_nothing) {
  kept_frame_scene scene;
  scene.root.add<rectangle>(scene.rig.stage().content_rect(), ground_color);
  auto& piece = scene.root.add<rectangle>(rect{20, 20, 10, 10}, red);
  auto& graphics = dynamic_cast<sdl_graphics&>(scene.rig.host().runtime().assets.graphics());
  const auto painted = [&] {
    draw_list list;
    scene.rig.stage().paint(list, {200, 200});
    return scanned_list(std::move(list));
  };
  const scanned_list shown = painted();
  const bitmap kept = graphics.redraw(shown, {.whole = true});
  const frame_damage same = damage_between(shown, painted());
  ASSERT_TRUE(same.none());
  piece.x += 30;
  const scanned_list other = painted();
  EXPECT_EQ(graphics.redraw(other, same).bytes, kept.bytes) << "handed another list";
  EXPECT_NE(graphics.redraw(other, {.whole = true}).bytes, kept.bytes) << "which shows otherwise";
}

/// Moves, turns, fades, reorders, removes and adds pieces, with a canvas and a hole in it, one frame each.
void change_frame_by_frame(support::rig& rig) {
  group& root = rig.root();
  auto& ground = root.add<rectangle>(rig.stage().content_rect(), color{0.2F, 0.3F, 0.2F});
  auto& far_away = root.add<rectangle>(rect{150, 150, 40, 40}, blue);
  auto& piece = root.add<rectangle>(rect{20, 20, 10, 10}, red);
  auto& veil = root.add<canvas>(size{80, 80});
  veil.set_position({100, 60});
  veil.add<rectangle>(rect::around({}, {80, 80}), color{1, 0, 0, 0.5F});
  auto& hole = veil.add<rectangle>(rect::around({}, {20, 20}));
  hole.blendMode = blend_mode::hole;
  const std::vector<std::function<void()>> steps{
      [&] {
        piece.set_position({24, 31});
      },
      [&] {
        hole.set_position({-13.5F, 7.25F});
      },
      [&] {
        veil.set_position({110.5F, 70});
      },
      [&] { piece.rotation = 30; },
      [&] { far_away.to_back(); },
      [&] { ground.to_back(); },
      [&] { veil.alpha = 0.4F; },
      [&] { piece.remove_self(); },
      [&] {
        root.add<rectangle>(rect{0.3F, 180.7F, 199.4F, 3}, yellow).blendMode = blend_mode::multiply;
      },
  };
  // A picture opaque within a transparent rim, and a piece that swings in and out from under it, frame after
  // frame: such regions are drawn in parts, some from the picture and some from the base below.
  bitmap framed{{64, 64}, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      framed.bytes[(y * 64 + x) * 4 + 3] = x < 6 || x >= 58 || y < 6 || y >= 58 ? 0 : 255;
    }
  }
  auto& swinging = root.add<rectangle>(rect{0, 110, 30, 20}, yellow);
  auto& panel = root.add<image>(rig.host().runtime().assets.graphics().make_texture(std::move(framed)));
  panel.set_position({10, 100});
  panel.set_size({80, 80});
  rig.host().frame();
  for (const auto& step : steps) {
    step();
    rig.host().frame();
  }
  for (int i = 0; i < 8; ++i) {
    swinging.x = static_cast<float>(i % 2 == 0 ? 0 : 40);
    rig.host().frame();
  }
}

/// Most of those frames are drawn in regions, and each equals the whole frame drawn anew.
void expect_drawn_in_regions_as_whole(support::rig& rig) {
  support::kept_frame_check check(rig.host());
  change_frame_by_frame(rig);
  EXPECT_GE(check.partial_frames, 7);
  for (const auto& fault : check.faults()) {
    ADD_FAILURE() << "frame " << fault.frame << ": " << fault.pixels << " pixels, the first at " << fault.at.x
                  << ", " << fault.at.y;
  }
}

TEST(a_kept_frame, drawn_in_regions_equals_the_whole_frame) {
  support::rig rig{{.content_size = {200, 200}}};
  expect_drawn_in_regions_as_whole(rig);
}

TEST(a_kept_back_buffer, drawn_in_regions_equals_the_whole_frame) {
  const std::unique_ptr<sdl_graphics> window = window_for(kept_in::back_buffer);
  support::rig rig{{.content_size = {200, 200}, .graphics = window.get()}};
  expect_drawn_in_regions_as_whole(rig);
}

}  // namespace
}  // namespace platform
