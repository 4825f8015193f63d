/*
 * Turns quads, polygons and rings into pixel-space triangles with premultiplied byte colours,
 * appended to a draw list that the caller owns. Transform, alpha, blend mode and clip come from
 * `now` at the time of the call, so a change there affects only what is drawn later. Quads,
 * polygons and rings end in add(), which grows the last command while its state still matches, so
 * the order of calls is the order of drawing.
 */
#include "platform/display/painter.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Not-a-number comes out as 0.
float unit(float value) {
  return value > 0 ? std::min(value, 1.0F) : 0;
}

}  // namespace

painter::painter(draw_list& list, pixel_size output, const transform& to_pixels)
    : now{.space = to_pixels,
          .clip = {0, 0, static_cast<float>(output.width), static_cast<float>(output.height)}},
      list_(list) {
  list_.size = output;
  empty_list();
}

void painter::empty_list() {
  list_.vertices.clear();
  list_.commands.clear();
}

bool painter::covers_everything(const rect& box) const {
  // On a layer, emptying the list would also drop the begin_layer command. With b or c set the box
  // may be turned or slanted, and its upright bounds would claim more than it covers.
  if (now.is_on_layer || now.blend != blend_mode::normal || now.space.b != 0 || now.space.c != 0) {
    return false;
  }
  const rect covered = intersection(now.space.apply(box), now.clip);
  // A pixel is drawn when its middle is covered.
  constexpr float slack = 0.25F;
  // While the clip lies within the output, nearly full width and height also settle the position.
  // For 800 pixels, 799.75 is enough.
  return covered.width >= list_.size.width - slack && covered.height >= list_.size.height - slack;
}

void painter::quad(const rect& box, color tint, const texture_ptr& source, const rect& uv) {
  const rgba ink = premultiplied(tint);
  if (ink[3] == 0 || !can_see(box)) return;
  // Nothing drawn earlier can show through such a quad, so the list starts afresh with it.
  if (ink[3] == 255 && (!source || source->is_opaque()) && covers_everything(box)) empty_list();
  const auto [top_left, top_right, bottom_right, bottom_left] = corners_of(box, ink, uv);
  add(source, {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left});
}

void painter::convex_polygon(std::span<const point> corners, color fill) {
  const rgba ink = premultiplied(fill);
  // A fan from the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4, and fewer than three
  // give nothing.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    add({}, {plain(corners[0], ink), plain(corners[i - 1], ink), plain(corners[i], ink)});
  }
}

void painter::ring(std::span<const point> inner, color inner_color, std::span<const point> outer,
                   color outer_color) {
  const rgba inside = premultiplied(inner_color);
  const rgba outside = premultiplied(outer_color);
  // Only the inner outline's size is read, so the outer one needs at least as many points, in
  // matching order.
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    add({}, {plain(inner[i], inside), plain(outer[i], outside), plain(outer[next], outside),
             plain(inner[i], inside), plain(outer[next], outside), plain(inner[next], inside)});
  }
}

painter::rgba painter::premultiplied(color tint) const {
  const float opacity = unit(tint.a) * now.alpha * 255;
  // With a tint alpha of 0.5 and full inherited alpha this is 127.5: a red of 1 becomes 128, and
  // so does alpha.
  const auto channel = [opacity](float value) {
    return static_cast<std::uint8_t>(unit(value) * opacity + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
  };
  return {channel(tint.r), channel(tint.g), channel(tint.b), channel(1)};
}

std::array<vertex, 4> painter::corners_of(const rect& box, rgba ink, const rect& uv) const {
  const auto corner = [&](float x, float y, float u, float v) {
    return vertex{now.space.apply(point{x, y}), ink, {unit(u), unit(v)}};
  };
  return {corner(box.left, box.top, uv.left, uv.top), corner(box.right(), box.top, uv.right(), uv.top),
          corner(box.right(), box.bottom(), uv.right(), uv.bottom()),
          corner(box.left, box.bottom(), uv.left, uv.bottom())};
}

void painter::add(const texture_ptr& source, std::initializer_list<vertex> triangles) {
  auto& commands = list_.commands;
  const bool continues = !commands.empty() && commands.back().type == draw_command::kind::triangles &&
                         commands.back().source == source && commands.back().blend == now.blend &&
                         commands.back().clip == now.clip;
  if (!continues) {
    // The start index is read before the vertices go in. Two quads in a row with the same state
    // share one command with a count of 12.
    commands.push_back({.source = source,
                        .blend = now.blend,
                        .clip = now.clip,
                        .first = static_cast<int>(list_.vertices.size())});
  }
  list_.vertices.insert(list_.vertices.end(), triangles);
  commands.back().count += static_cast<int>(triangles.size());
}

void painter::begin_layer(const rect& box) {
  clip_to(box);
  now.is_on_layer = true;
  // Alpha and blend mode wait for end_layer(), after on_layer() has put the outer context back.
  // Applied here as well, they would count twice.
  now.alpha = 1;
  now.blend = blend_mode::normal;
  list_.commands.push_back({.type = draw_command::kind::begin_layer, .clip = now.clip});
}

void painter::end_layer(const rect& box) {
  const auto corners = corners_of(box, premultiplied(color::white()), {});
  list_.commands.push_back({.type = draw_command::kind::end_layer,
                            .blend = now.blend,
                            .clip = intersection(now.space.apply(box), now.clip),
                            .first = static_cast<int>(list_.vertices.size()),
                            .count = 6});
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    // A renderer samples only within the sheet, so corners beyond it are drawn in to its edge.
    vertex corner = corners.at(index);
    // In an output 800 wide, a corner at x = -40 gets u = 0 and is drawn at x = 0, so the picture
    // keeps its place.
    corner.uv = {unit(corner.position.x / list_.size.width), unit(corner.position.y / list_.size.height)};
    corner.position = {corner.uv.x * list_.size.width, corner.uv.y * list_.size.height};
    list_.vertices.push_back(corner);
  }
}

}  // namespace platform
