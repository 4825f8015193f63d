/*
 * Checks that a digest follows what is drawn within a box by the commands before a given end, and
 * nothing else. One test paints a scene again after each change and compares with the first
 * digest; the other builds two lists by hand that differ only in which texture object they draw.
 */
#include "platform/kept_frame/digest.hpp"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include <gtest/gtest.h>

#include "platform/kept_frame/scene.hpp"

namespace platform {
namespace {

using a_digest = small_scene;

TEST_F(a_digest, tells_what_the_commands_below_a_place_draw_in_a_box) {
  const pixel_box cell{0, 0, 64, 64};
  const auto digest = [&](std::size_t end) {
    const scanned_list frame = painted();
    return digest_within(frame.list(), frame.scan(), cell, 0, end);
  };
  // The plain pieces share command 0, so an end of 1 takes them in and leaves out the picture that
  // is added as command 1.
  const std::uint64_t first = digest(1);
  far_away.x -= 10;
  EXPECT_EQ(digest(1), first) << "a change beyond the box";
  auto& above = root.add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 90)}));
  above.set_position({30, 30});
  EXPECT_EQ(digest(1), first) << "a change above the end";
  EXPECT_NE(digest(2), first);
  above.remove_self();
  auto& before_it = rig.root().add<image>(rig.host().runtime().assets.graphics().make_texture(
      bitmap{{4, 4}, std::vector<std::uint8_t>(4 * 4 * 4, 90)}));
  before_it.set_position({150, 20});
  // At the back the picture becomes command 0 and the pieces command 1, so the end must be 2 to
  // reach them. The digest may not depend on a command's index.
  before_it.to_back();
  EXPECT_EQ(digest(2), first) << "a command added below, beyond the box";
  piece.x += 1;
  EXPECT_NE(digest(2), first) << "a change within the box";
}

TEST_F(a_digest, tells_a_picture_from_a_later_one_made_where_it_lay) {
  // A cell keeps no picture alive, so a picture that it drew may be gone and another made at its address.
  alignas(texture) std::array<std::byte, sizeof(texture)> place{};
  const auto digest_of_one_made_there = [&] {
    texture* made = new (place.data()) texture({4, 4});
    draw_list list{.size = {8, 8}, .vertices = std::vector<vertex>(3, vertex{.rgba = {255, 255, 255, 255}})};
    list.vertices[1].position = {8, 0};
    list.vertices[2].position = {0, 8};
    // The deleter runs the destructor alone, because the storage is the array above. The texture
    // goes with the list when the lambda returns, which frees the place for the next one.
    list.commands.push_back({.source = texture_ptr(made, [](texture* gone) { gone->~texture(); }),
                             .clip = {0, 0, 8, 8},
                             .count = 3});
    const scanned_list frame(std::move(list));
    return digest_within(frame.list(), frame.scan(), {0, 0, 8, 8}, 0, 1);
  };
  const std::uint64_t first = digest_of_one_made_there();
  EXPECT_NE(digest_of_one_made_there(), first);
}

}  // namespace
}  // namespace platform
