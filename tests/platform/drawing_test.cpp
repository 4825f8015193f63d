/*
 * Checks how display objects, text and pictures turn into pixels. The tests on the drawing fixture
 * place objects on a 200 by 200 stage and look at bounds, draw lists or screenshots, where
 * ink_of() finds the drawn area and is_pixel() compares a colour. The a_window and a_renderer
 * tests work below the stage: they hand draw lists to sdl_graphics and check which textures stay
 * uploaded and what a refused list leaves behind. The last two tests cover picture files that are
 * whole, cut or no picture at all.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/plain_png.hpp"
#include "platform/desktop/sdl_graphics.hpp"
#include "platform/display/emitter.hpp"
#include "platform/display/image.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/nine_slice.hpp"
#include "support/rig.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr color red{1, 0, 0};
constexpr color green{0, 1, 0};
constexpr color blue{0, 0, 1};

auto is_pixel(int r, int g, int b, int a = 255) {
  // Allows 2 either way, as blending half tones rounds: 0.5 * 255 is 127.5 and may come out as 127
  // or 128.
  const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
  return testing::ElementsAre(near(r), near(g), near(b), near(a));
}

/// The box around the pixels that are not black.
rect ink_of(const bitmap& shot) {
  rect ink;
  for (int y = 0; y < shot.size.height; ++y) {
    for (int x = 0; x < shot.size.width; ++x) {
      // Reads the first of a pixel's four bytes, its red, and takes it as ink above 100. Pure blue
      // or green therefore never counts, which lets a test add a blue square without widening the
      // box.
      if (shot.bytes[4 * (y * shot.size.width + x)] > 100) ink = united(ink, {1.0F * x, 1.0F * y, 1, 1});
    }
  }
  return ink;
}

struct drawing : testing::Test {
  support::rig rig{{.content_size = {200, 200}}};
  group& root = rig.root();

  texture_ptr picture(pixel_size size, color fill, picture_use use = picture_use::image) {
    const std::string name = "picture" + std::to_string(++pictures) + ".png";
    rig.write_picture(name, size, fill);
    return rig.runtime().assets.picture({name}, use);
  }
  int pictures = 0;
};

TEST_F(drawing, nested_transforms_and_anchors_agree_with_the_bounds) {
  group& turned = root.add();
  turned.set_position({100, 50});
  turned.rotation = 90;
  turned.xScale = 2;
  auto& bar = turned.add<rectangle>(rect{0, 0, 30, 10}, red);
  bar.set_anchor(0, 0);
  bar.set_position({10, 0});

  // The bar spans 10 to 40 along the group's x axis, doubled to 20 to 80. The quarter turn lays
  // that along the screen's y, from 50 + 20 = 70 to 130, and the bar's height of 10 falls to the
  // left of x = 100.
  EXPECT_EQ(ink_of(rig.host().screenshot()), (rect{90, 70, 10, 60}));
  EXPECT_NEAR(bar.content_bounds().top, 70, 0.01);
  EXPECT_NEAR(bar.content_bounds().height, 60, 0.01);
  EXPECT_NEAR(length(bar.content_to_local({95, 100})), 0, 0.01);
}

TEST_F(drawing, blend_modes_and_inherited_opacity) {
  root.add<rectangle>(rig.stage().content_rect(), color{0.5F, 0.5F, 0.5F});
  group& half = root.add();
  half.alpha = 0.5F;
  auto& patch = half.add<image>(picture({20, 20}, red));

  // Half-opaque red over mid gray (128). Normal gives red (255 + 128) / 2, about 191, and green
  // 128 / 2 = 64. Multiplying gives 128 and 0, and half of that mixed with half the gray is 128
  // and 64.
  const std::pair<blend_mode, std::array<int, 3>> cases[] = {{blend_mode::normal, {191, 64, 64}},
                                                             {blend_mode::add, {255, 128, 128}},
                                                             {blend_mode::multiply, {128, 64, 64}},
                                                             {blend_mode::screen, {191, 128, 128}}};
  for (const auto& [mode, rgb] : cases) {
    patch.blendMode = mode;
    EXPECT_THAT(rig.pixel_at({4, 4}), is_pixel(rgb[0], rgb[1], rgb[2])) << static_cast<int>(mode);
  }
}

TEST_F(drawing, containers_clip_and_masks_hide_what_lies_beyond_them) {
  auto& window = root.add<container>(size{100, 40});
  window.set_position({100, 100});
  auto& bar = window.add<rectangle>(rect::around({}, {400, 400}), red);
  EXPECT_EQ(ink_of(rig.host().screenshot()), (rect{50, 80, 100, 40}));

  bar.set_mask(picture({60, 300}, color::white(), picture_use::mask));
  // The mask is 60 wide and now centred on x = 140, so it covers 110 to 170; the window ends at
  // 150, which leaves 40.
  bar.maskX = 40;
  // Lies outside both window and mask and is drawn after them, so it shows that neither stays in
  // force for the next object.
  root.add<rectangle>(rect{0, 0, 10, 10}, blue);
  const bitmap shot = rig.host().screenshot();
  EXPECT_EQ(ink_of(shot), (rect{110, 80, 40, 40}));
  EXPECT_THAT(shot.at(5, 5), is_pixel(0, 0, 255));

  bar.set_mask(picture({60, 300}, color{0.5F, 0.5F, 0.5F}, picture_use::mask));
  EXPECT_THAT(rig.pixel_at({120, 100}), is_pixel(128, 0, 0));
}

TEST_F(drawing, a_hole_cuts_its_canvas_alone_and_survives_saving) {
  root.add<rectangle>(rig.stage().content_rect(), green);
  auto& veil = root.add<canvas>(size{200, 200});
  veil.set_position({100, 100});
  veil.add<rectangle>(rect::around({}, {200, 200}), color{1, 0, 0, 0.5F});
  veil.add<rectangle>(rect::around({}, {40, 40})).blendMode = blend_mode::hole;
  EXPECT_THAT(rig.pixel_at({100, 100}), is_pixel(0, 255, 0));
  EXPECT_THAT(rig.pixel_at({10, 10}), is_pixel(128, 127, 0));

  // The saved file holds the canvas alone, without the green below. Its colours are not multiplied
  // by their opacity: the veil is full red with alpha 128, not a darkened red.
  const auto file = rig.runtime().files.path("veil.png", folder::temporary);
  ASSERT_TRUE(rig.stage().save(veil, file));
  const bitmap saved = rig.runtime().assets.graphics().decode(*read_file(file)).value();
  EXPECT_EQ(saved.size, (pixel_size{200, 200}));
  EXPECT_EQ(saved.at(100, 100)[3], 0);
  EXPECT_THAT(saved.at(10, 10), is_pixel(255, 0, 0, 128));
}

TEST_F(drawing, only_an_opaque_cover_of_the_whole_screen_drops_what_lies_below) {
  // The red picture lies lowest and the rectangle over it has no texture, so a first command with
  // a source means that the picture is still drawn.
  const auto shows_through = [&](rect box, const std::function<void(rectangle&)>& change) {
    root.remove_children();
    root.add<image>(picture({10, 10}, red));
    change(root.add<rectangle>(box, blue));
    draw_list list;
    rig.stage().paint(list, {200, 200});
    return list.commands.front().source != nullptr;
  };
  const rect screen = rig.stage().content_rect();
  EXPECT_FALSE(shows_through(screen, [](rectangle&) {}));
  EXPECT_TRUE(shows_through({1, 0, 300, 300}, [](rectangle&) {}));
  EXPECT_TRUE(shows_through(screen, [](rectangle& cover) { cover.alpha = 0.9F; }));
  EXPECT_TRUE(shows_through(screen, [](rectangle& cover) { cover.rotation = 45; }));
  EXPECT_TRUE(shows_through(screen, [](rectangle& cover) { cover.blendMode = blend_mode::add; }));
  EXPECT_TRUE(shows_through(screen, [&](rectangle& cover) { cover.set_mask(picture({200, 200}, red)); }));
}

TEST_F(drawing, trimmed_frames_keep_their_place_and_nine_slices_their_corners) {
  const auto options =
      sheet_options::from_json(R"({"sheetContentWidth": 32, "sheetContentHeight": 32, "frames": [
    {"x": 2, "y": 2, "width": 10, "height": 20, "sourceX": 25, "sourceY": 5, "sourceWidth": 40, "sourceHeight": 40}
  ]})"_json);
  auto& piece = root.add<image>(std::make_shared<image_sheet>(picture({64, 64}, red), options.value()), 1);
  // The frame stands for a 40 by 40 original, so its bounds are 80 to 120 although only 10 by 20
  // was kept. That part sits at (25, 5) in it: 80 + 25 = 105 and 80 + 5 = 85.
  piece.set_position({100, 100});
  EXPECT_EQ(piece.content_bounds(), (rect{80, 80, 40, 40}));
  EXPECT_EQ(ink_of(rig.host().screenshot()), (rect{105, 85, 10, 20}));
  EXPECT_FALSE(piece.set_frame(2));
  EXPECT_FALSE(sheet_options::from_json(R"({"frames": [{"x": "0"}]})"_json));

  const auto& panel =
      root.add<nine_slice>(picture({30, 60}, red), size{30, 60}, insets{10, 20, 10, 20}, size{100, 100});
  // Corners keep their 10 by 20; the middle takes the rest, 100 - 10 - 10 = 80 by 100 - 20 - 20 =
  // 60.
  EXPECT_EQ(panel.piece(0).content_bounds(), (rect{-50, -50, 10, 20}));
  EXPECT_EQ(panel.piece(4).content_bounds(), (rect{-40, -30, 80, 60}));
}

TEST_F(drawing, text_wraps_aligns_and_is_rasterised_for_the_size_it_is_shown_at) {
  auto& label = root.add<text>(
      text_options{.text = "one two three", .font_size = 30, .width = 130, .align = text_align::right});
  label.set_position({100, 100});
  EXPECT_EQ(label.line_count(), 2U);
  // The box is 130 wide and centred on 100, so right-aligned lines end at 100 + 65 = 165.
  const rect ink = ink_of(rig.host().screenshot());
  EXPECT_NEAR(ink.right(), 165, 3);
  EXPECT_GT(ink.left, 40);

  // At three times the scale the same text needs about 3 * 3 = 9 times the pixels; merely
  // stretching the old texture would add none.
  const std::size_t small = rig.runtime().assets.graphics().texture_bytes();
  EXPECT_NEAR(ink_of(rig.host().screenshot(3)).right(), 3 * ink.right(), 4);
  EXPECT_GT(rig.runtime().assets.graphics().texture_bytes(), 6 * small);

  label.set_text("ééééééééééééééé\n\xff");
  EXPECT_EQ(label.line_count(), 4U);
  EXPECT_LE(label.text_size().width, 130);

  // Measuring the rest of such a word for each line would take many minutes.
  label.set_text(std::string(60'000, 'W'));
  // Four letters fit into 130: 60'000 / 4 = 15'000.
  EXPECT_EQ(label.line_count(), 15'000U);
}

TEST_F(drawing, sprites_and_emitters_follow_the_clock) {
  const auto sheet =
      std::make_shared<image_sheet>(picture({40, 10}, red), sheet_options::grid({40, 10}, {10, 10}, 4));
  auto& walker =
      root.add<sprite>(sheet, sprite_sequence{.start = 2, .count = 3, .time = 300ms, .loop_count = 2});
  walker.play();
  auto& burst =
      root.add<emitter>(emitter_params::from_json(
                            R"({"maxParticles": 12, "duration": 0.05, "particleLifespan": 0.5, "speed": 100,
                                    "startParticleSize": 10, "finishParticleSize": 10})"_json)
                            .value(),
                        picture({8, 8}, red));
  burst.set_position({100, 100});

  // Three frames in 300 ms are 100 ms each. After 350 ms the second loop is at its first frame, 2;
  // both loops end at 600 ms and the sprite rests on its last frame, 4. The particles are all born
  // within 50 ms and live 500, and by now the first have flown 100 * 0.35 = 35 units.
  rig.host().advance(350ms);
  EXPECT_EQ(walker.frame(), 2);
  EXPECT_GE(burst.particle_count(), 11U);
  EXPECT_THAT(rig.pixel_at({134, 100}), is_pixel(255, 0, 0));
  rig.host().advance(400ms);
  EXPECT_EQ(walker.frame(), 4);
  EXPECT_FALSE(walker.is_playing());
  EXPECT_EQ(burst.particle_count(), 0U);
}

TEST(a_window, unloads_the_small_picture_that_was_shown_longest_ago_and_can_show_it_again) {
  sdl_graphics window(sdl_renderer::offscreen());
  const std::string white = encode_plain_png({{800, 800}, std::vector<std::uint8_t>(4UL * 800 * 800, 255)});
  const auto list_of = [](const texture_ptr& picture) {
    draw_list list;
    painter(list, {8, 8}, {}).quad({0, 0, 8, 8}, color::white(), picture);
    return list;
  };
  // Each picture takes 4 * 800 * 800 = 2'560'000 bytes once decoded. By the end of the loop the
  // window has given up the first, the one unseen for the longest, and still holds the second.
  std::vector<texture_ptr> pictures(3);
  for (texture_ptr& each : pictures) {
    each = window.load_texture(white, picture_use::image);
    window.present(scanned_list(list_of(each)), {.whole = true}, {});
    window.between_frames();
  }

  EXPECT_EQ(dynamic_cast<lazy_texture&>(*pictures[0]).get(), nullptr);
  EXPECT_NE(dynamic_cast<lazy_texture&>(*pictures[1]).get(), nullptr);
  EXPECT_THAT(window.render(list_of(pictures[0])).at(4, 4), is_pixel(255, 255, 255));
}

TEST(a_window, unloads_a_large_picture_that_is_left_out_when_another_screen_brings_its_own) {
  sdl_graphics window(sdl_renderer::offscreen());
  const auto list_of = [](std::initializer_list<texture_ptr> pictures) {
    draw_list list;
    painter paint(list, {8, 8}, {});
    for (const texture_ptr& picture : pictures) paint.quad({0, 0, 8, 8}, color::white(), picture);
    return scanned_list(std::move(list));
  };
  const auto picture_of = [&](pixel_size size) {
    const std::size_t bytes = std::size_t{4} * size.width * size.height;
    return window.load_texture(encode_plain_png({size, std::vector<std::uint8_t>(bytes, 255)}),
                               picture_use::image);
  };
  const texture_ptr large = picture_of({1000, 1000});
  const texture_ptr small = picture_of({8, 8});
  // A result of 1 means that the picture is still uploaded from its first time, 0 that it is not
  // uploaded now.
  const auto uploads_of = [](const texture_ptr& picture) {
    const auto& ours = dynamic_cast<lazy_texture&>(*picture);
    return ours.get() ? ours.upload_count() : 0;
  };
  window.present(list_of({large}), {.whole = true}, {});
  for (int frame = 0; frame < 100; ++frame) {
    window.present(list_of({small}), {.whole = true}, {});
    window.between_frames();
  }
  EXPECT_EQ(uploads_of(large), 1) << "out of sight for a while, as an effect between two moves";

  const texture_ptr brought = picture_of({1000, 1001});
  window.present(list_of({large, brought}), {.whole = true}, {});
  EXPECT_EQ(uploads_of(large), 1) << "shown by the frame that brings another: still uploaded";

  // This screen shows neither earlier picture and brings a large one of its own. As the checks
  // above show, being left out or meeting a new large picture is not enough alone.
  window.present(list_of({picture_of({1000, 1002})}), {.whole = true}, {});
  EXPECT_EQ(uploads_of(large), 0) << "another screen's large picture";
  EXPECT_EQ(uploads_of(brought), 0);
  EXPECT_THAT(window.render(list_of({large}).list()).at(4, 4), is_pixel(255, 255, 255)) << "decoded anew";
}

TEST(a_renderer, refuses_a_list_whose_layers_do_not_pair_and_draws_the_next_whole) {
  sdl_graphics graphics;
  const auto square_and = [](color fill, std::initializer_list<draw_command::kind> kinds) {
    draw_list list;
    painter(list, {8, 8}, {}).quad({0, 0, 8, 8}, fill);
    for (const draw_command::kind kind : kinds) {
      const bool closes = kind == draw_command::kind::end_layer;
      // A closing command refers to the first six entries of the list, those of the painted quad;
      // an opening one draws nothing.
      list.commands.push_back({.type = kind, .clip = {0, 0, 8, 8}, .first = 0, .count = closes ? 6 : 0});
    }
    return scanned_list(std::move(list));
  };
  using enum draw_command::kind;
  const std::vector<std::pair<std::string, scanned_list>> unpaired{
      {"a layer closed that was never opened", square_and(red, {end_layer})},
      {"a layer left open", square_and(red, {begin_layer})},
      {"a layer closed twice", square_and(red, {begin_layer, end_layer, end_layer})},
  };
  const scanned_list paired = square_and(blue, {begin_layer, end_layer});
  // The broken lists are red and this one is blue, so a trace of a refused list would show up
  // against these bytes.
  const bitmap kept = graphics.redraw(paired, {.whole = true});
  for (const auto& [name, list] : unpaired) {
    SCOPED_TRACE(name);
    EXPECT_THROW(graphics.render(list.list()), std::logic_error);
    EXPECT_THROW(graphics.redraw(list, {.whole = true}), std::logic_error);
    // What was drawn of it before the fault is no kept frame to draw the next one over.
    EXPECT_EQ(graphics.redraw(paired, {}).bytes, kept.bytes);
  }
}

TEST(plain_png, reads_back_what_was_written_and_refuses_a_cut_file) {
  const bitmap pixels{{1, 2}, {1, 2, 3, 4, 250, 0, 7, 255}};
  const std::string file = encode_plain_png(pixels);
  EXPECT_EQ(decode_plain_png(file, pixels.size).value().bytes, pixels.bytes);
  EXPECT_FALSE(decode_plain_png(file, {2, 1}));

  // After the pixel data come its 4-byte checksum and the 12 bytes of the closing chunk. A file
  // cut there still holds every pixel, so these lengths are left out.
  constexpr std::size_t after_the_pixels = 16;
  for (std::size_t length = 0; length < file.size() - after_the_pixels; ++length) {
    EXPECT_FALSE(decode_plain_png(file.substr(0, length), pixels.size)) << length;
  }
}

TEST_F(drawing, what_is_no_picture_is_refused_and_a_damaged_one_is_reported_once) {
  rig.write_resource("page.png", "<html>Not found</html>");
  EXPECT_EQ(rig.runtime().assets.picture({"page.png"}), nullptr);

  rig.write_picture("whole.png", {50, 50}, red);
  // Forty bytes keep the PNG signature and the header chunk, 8 + 25 = 33 bytes, and lose the
  // pixels.
  const std::string cut = rig.runtime().files.read("whole.png")->substr(0, 40);
  EXPECT_FALSE(rig.runtime().assets.is_picture(cut));
  rig.write_resource("cut.png", cut);
  root.add<image>(rig.runtime().assets.picture({"cut.png"}));
  // The shot and pixel_at() both look at the damaged picture, but its error may be logged only
  // once.
  rig.host().screenshot();
  EXPECT_THAT(rig.pixel_at({2, 2}), is_pixel(0, 0, 0));
  EXPECT_EQ(rig.errors.size(), 1U);
}

}  // namespace
}  // namespace platform
