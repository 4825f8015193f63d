/*
 * Carries out the handle's operations on the display object that it weakly refers to. What the
 * object knows itself, such as its position or alpha, is read or set directly; what comes from the
 * layout file goes through the attached layout_data, and when either is absent the result is empty
 * or the present state. Layout works from the top down: a node is placed in its parent's box
 * first, and only then are its own children placed.
 */
#include "quorvane/ui/layout/tui_node.hpp"

#include "platform/widgets/push_button.hpp"
#include "quorvane/ui/layout/layout_data.hpp"

namespace quorvane {

layout_data* tui_node::data() const {
  return object_ ? object_->attached<layout_data>() : nullptr;
}

// A group leaves the search to its own find(); an object that is not a group can only match
// itself.
tui_node tui_node::tui_all(std::string_view wanted) const {
  if (auto* group = as_group()) return group->find(wanted);
  return object_ && object_->id == wanted ? *this : tui_node();
}

std::vector<tui_node> tui_node::children() const {
  const auto* group = as_group();
  if (!group) return {};
  const auto objects = group->children();
  return {objects.begin(), objects.end()};
}

tui_node tui_node::parent_obj() const {
  const layout_data* node = data();
  return node ? node->parent_obj : tui_node();
}

std::string_view tui_node::id() const {
  return object_ ? std::string_view(object_->id) : std::string_view();
}

// Built from the node upwards by putting each id in front. The legacy builder looks up
// translations by this path, so changing its form would lose them.
std::string tui_node::get_full_id() const {
  const layout_data* node = data();
  if (!node) return {};
  std::string path;
  for (tui_node each = *this; each; each = each.parent_obj()) {
    path.insert(0, "." + each->id);
    // Stopping at the first root keeps the path inside the node's own file; otherwise a node in a
    // nested layout would also carry the ids of the outer one.
    if (each->id == root_id) break;
  }
  return node->document.filename + path;
}

std::optional<tui_kind> tui_node::tui_type() const {
  const layout_data* node = data();
  return node ? std::optional(node->record.kind) : std::nullopt;
}

void tui_node::set_visible(bool visible) const {
  if (object_) object_->isVisible = visible;
}

bool tui_node::is_visible() const {
  return object_ && object_->isVisible;
}

void tui_node::set_position(platform::point at) const {
  if (object_) object_->set_position(at);
}

platform::point tui_node::position() const {
  return object_ ? object_->position() : platform::point{};
}

void tui_node::set_scale(float both) const {
  if (object_) object_->set_scale(both);
}

void tui_node::set_alpha(float alpha) const {
  if (object_) object_->alpha = alpha;
}

void tui_node::set_fill(platform::color fill) const {
  // The order matters: text and nine-slice panels need their own handling before the plain fill. A
  // panel is made of separate pieces, so the tint goes to each of them.
  if (auto* label = as<text_holder>()) {
    label->setFillColor(fill);
  } else if (const auto* panel = as<platform::nine_slice>()) {
    for (auto* piece : panel->children()) piece->fill = fill;
  } else if (object_) {
    object_->fill = fill;
  }
}

void tui_node::setText(std::string_view text) const {
  if (auto* label = as<text_holder>()) label->setText(text);
}

std::string tui_node::getText() const {
  const auto* label = as<text_holder>();
  return label ? label->getText() : std::string();
}

bool tui_node::setFramebyName(std::string_view frame_name) const {
  const layout_data* node = data();
  auto* picture = as<platform::image>();
  // No layout data, no sheet and an unknown name all give no number, and the && below then stops
  // before set_frame, so the picture stays as it is.
  const auto number = node && node->frames ? node->frames->frame(frame_name) : std::nullopt;
  return picture && number && picture->set_frame(*number);
}

void tui_node::setSize(platform::size extent) const {
  auto* panel = as<platform::nine_slice>();
  if (!panel) return;
  panel->set_size(extent);
  // The new box is recorded for later layout, but the children are not moved here;
  // tui_updateChildrenLayout() does that.
  if (layout_data* node = data()) node->content_size = extent;
}

void tui_node::swallow_input() const {
  if (object_) object_->swallow_input();
}

void tui_node::press() const {
  if (auto* button = as<platform::push_button>()) {
    button->press();
    return;
  }
  const tui_node control = *this;  // a listener may drop the handle that this was called on
  // The handle is tested again before each phase because the listener may remove the node when the
  // press begins. The start equals the current point, so the touch has not moved.
  for (const auto phase : {platform::touch_phase::began, platform::touch_phase::ended}) {
    if (!control) return;
    const auto [x, y] = control->content_bounds().center();
    control->dispatch(platform::touch_event{phase, x, y, x, y});
  }
}

platform::size tui_node::tui_contentSize() const {
  if (!object_) return {};
  // A recorded layout size wins. Without one, the bounds are taken through the object's own
  // transform, so they are the size as drawn in its parent.
  if (const layout_data* node = data(); node && node->content_size) return *node->content_size;
  const platform::rect drawn = object_->local_transform().apply(object_->local_bounds());
  return {drawn.width, drawn.height};
}

// A root without a given parent is passed on with an empty one, not with its display parent. The
// object must exist, which both callers make sure of by testing data() first.
tui_node tui_node::layout_parent(const tui_node& given) const {
  return given || id() == root_id ? given : tui_node(object_->parent());
}

platform::point tui_node::calc_position(const layout_position* pos, const tui_node& parent) const {
  const layout_data* node = data();
  // A null `pos` means the position in the node's record; tracks_of passes the position of a
  // keyframe instead.
  return node ? node->place(pos ? *pos : node->record.pos, layout_parent(parent)) : position();
}

void tui_node::tui_updateLayout(const tui_node& parent) const {
  if (layout_data* node = data()) node->lay_out(*object_, layout_parent(parent));
}

void tui_node::tui_updateChildrenLayout() const {
  for (const tui_node& child : children()) {
    // The child comes before its own children, since they are placed in its box.
    child.tui_updateLayout();
    child.tui_updateChildrenLayout();
  }
}

}  // namespace quorvane
