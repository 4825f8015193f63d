// Turns what display objects draw into a draw list: it places the triangles, drops those that cannot be
// seen, and joins neighbours that share a texture into one command.
#pragma once

#include <span>

#include "platform/graphics.hpp"

namespace platform {

class painter {
public:
  /// What an object inherits from its ancestors.
  struct context {
    /// From the present space to pixels.
    transform space;
    float alpha = 1;
    blend_mode blend = blend_mode::normal;
    rect clip;
    bool is_on_layer = false;
  };

  /// Puts the context back as it was.
  class scope {
  public:
    explicit scope(painter& of) : painter_(of), saved_(of.now) {}
    ~scope() { painter_.now = saved_; }
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;

  private:
    painter& painter_;
    context saved_;
  };

  /// Empties the list, keeping its memory.
  painter(draw_list& list, pixel_size output, const transform& to_pixels);

  context now;

  bool can_see(const rect& box) const { return !intersection(now.space.apply(box), now.clip).empty(); }
  void clip_to(const rect& box) { now.clip = intersection(now.space.apply(box), now.clip); }

  void quad(const rect& box, color tint, const texture_ptr& source = {}, const rect& uv = {0, 0, 1, 1});
  void convex_polygon(std::span<const point> corners, color fill);
  /// The ring between two closed outlines of as many points each, shaded from one colour to the other.
  void ring(std::span<const point> inner, color inner_color, std::span<const point> outer, color outer_color);

  /// Lets `draw` paint on a clear sheet, and then puts the part of it within the box on the one below.
  template <class Draw>
  void on_layer(const rect& box, Draw draw) {
    if (!can_see(box)) return;
    {
      const scope inside(*this);
      begin_layer(box);
      draw();
    }
    end_layer(box);
  }

private:
  using rgba = std::array<std::uint8_t, 4>;

  void empty_list();
  bool covers_everything(const rect& box) const;
  rgba premultiplied(color tint) const;
  vertex plain(point at, rgba ink) const { return {now.space.apply(at), ink, {}}; }
  std::array<vertex, 4> corners_of(const rect& box, rgba ink, const rect& uv) const;
  void add(const texture_ptr& source, std::initializer_list<vertex> triangles);
  void begin_layer(const rect& box);
  void end_layer(const rect& box);

  draw_list& list_;
};

}  // namespace platform
