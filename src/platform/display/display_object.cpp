/*
 * Places, draws and removes what stands on the screen. Transforms chain from an object up through
 * its parents, and paint() applies the same local transform on the way down, so geometry queries
 * and drawing agree. Removal keeps a fixed order: on_removal() runs down the tree while it is
 * still whole, then the lifetimes end, and last the parent gives up ownership to the stage's list
 * of removed objects.
 */
#include "platform/display/display_object.hpp"

#include <algorithm>

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {

display_object::~display_object() = default;

void display_object::set_position(point at) {
  x = at.x;
  y = at.y;
}

void display_object::set_scale(float both) {
  xScale = both;
  yScale = both;
}

void display_object::set_anchor(float fraction_x, float fraction_y) {
  anchorX = fraction_x;
  anchorY = fraction_y;
}

void display_object::to_front() {
  if (parent_) parent_->insert(*this);
}

void display_object::to_back() {
  if (parent_) parent_->insert(*this, 0);
}

void display_object::remove_self() {
  // removing_ is raised before any on_removal() runs, so a handler that removes its own object
  // once more returns here.
  if (removing_) return;
  announce_removal();
  end_life();
  if (parent_) stage_.removed_.push_back(parent_->release(*this));
}

void display_object::announce_removal() {
  if (removing_) return;
  removing_ = true;
  on_removal();
  // Walked by index, as on_removal() may attach something more and the growing vector would
  // invalidate iterators.
  for (std::size_t i = 0; i < attachments_.size(); ++i) attachments_[i]->on_removal();
  if (const group* self = as_group()) {
    for (display_object* child : self->children()) {
      // children() is a copy, so it still lists a child that a handler has meanwhile moved or
      // removed; parent_ tells them apart.
      if (child->parent_ == self) child->announce_removal();
    }
  }
}

void display_object::end_life() {
  removing_ = true;
  life_.end();
  if (const group* self = as_group()) {
    for (const auto& child : self->children_) child->end_life();
  }
}

rect display_object::content_bounds() const {
  return content_transform().apply(local_bounds());
}

point display_object::anchor_point() const {
  const rect box = local_bounds();
  return {box.left + anchorX * box.width, box.top + anchorY * box.height};
}

transform display_object::local_transform() const {
  transform result = transform::scaling(xScale, yScale);
  if (rotation != 0) result = transform::rotation(rotation) * result;
  // The translation is chosen so that the pivot lands on (x, y). With scale 2, pivot (10, 0) and x
  // = 100 the shift is 20 and tx is 80, and the pivot maps to 2 * 10 + 80 = 100.
  const point shift = result.apply(pivot());
  result.tx = x - shift.x;
  result.ty = y - shift.y;
  return result;
}

transform display_object::content_transform() const {
  return parent_ ? parent_->content_transform() * local_transform() : local_transform();
}

point display_object::local_to_content(point local) const {
  return content_transform().apply(local);
}

point display_object::content_to_local(point content) const {
  return content_transform().inverse().apply(content);
}

bool display_object::is_shown() const {
  return isVisible && alpha > 0 && !removed() && (!parent_ || parent_->is_shown());
}

void display_object::on_touch(std::function<bool(const touch_event&)> listener) {
  touched.connect(life_, std::move(listener));
}

void display_object::on_tap(std::function<bool(const tap_event&)> listener) {
  tapped.connect(life_, std::move(listener));
}

void display_object::swallow_input() {
  on_touch([](const touch_event&) { return true; });
  on_tap([](const tap_event&) { return true; });
}

bool display_object::dispatch(touch_event event) {
  event.target = this;
  return touched.emit(event);
}

bool display_object::dispatch(tap_event event) {
  event.target = this;
  return tapped.emit(event);
}

void display_object::paint(painter& with) const {
  if (!isVisible || !(alpha > 0)) return;

  const painter::scope own(with);
  with.now.space = with.now.space * local_transform();
  with.now.alpha *= std::min(alpha, 1.0F);
  if (blendMode != blend_mode::normal) with.now.blend = blendMode;
  if (!mask_) return draw(with);

  const auto [mask_width, mask_height] = mask_->size();
  const rect window =
      rect::around({maskX, maskY}, {static_cast<float>(mask_width), static_cast<float>(mask_height)});
  with.on_layer(window, [&] {
    {
      // Drawing may change the painter's state, as emitter::draw does with now.space, so the
      // content has its own scope before the mask is laid over it.
      const painter::scope content(with);
      draw(with);
    }
    with.now.blend = blend_mode::mask;
    with.quad(window, color::white(), mask_);
  });
}

}  // namespace platform
