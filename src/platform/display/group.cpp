/*
 * Keeps the ownership of the tree consistent while objects are added, moved, found and removed. A
 * child sits in children_ exactly while its parent_ points to this group, so adopt(), release()
 * and insert() change both together. Drawing follows the order of children_, from the bottom up,
 * inside the clip box if there is one.
 */
#include "platform/display/group.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {

group::~group() = default;

void group::adopt(std::unique_ptr<display_object> object) {
  // Whatever is added to a removed group is born removed, so that no timer of its own ever fires.
  if (removed()) object->end_life();
  // Also catches an object that removed itself in its constructor. The stage's list owns it from
  // here, so the reference that add() returns does not dangle at once.
  if (object->removed()) return stage().removed_.push_back(std::move(object));

  object->parent_ = this;
  children_.push_back(std::move(object));
}

std::unique_ptr<display_object> group::release(const display_object& object) {
  // What was added last tends to go first.
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [&](const auto& each) { return each.get() == &object; });
  std::unique_ptr<display_object> released = std::move(*found);
  // base() of a reverse iterator points one element further on, hence the step by next() to erase
  // the one that was found. The object must be a child of this group; remove_self() and insert()
  // ensure it by calling through object.parent_.
  children_.erase(std::next(found).base());
  released->parent_ = nullptr;
  return released;
}

void group::insert(display_object& object, std::optional<std::size_t> index) {
  if (object.removing_ || !object.parent_) return;
  if (removed()) return object.remove_self();
  // Checked before anything is released, so the exception leaves the tree as it was. Without it a
  // group could come to own itself through its descendants.
  for (const display_object* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &object) throw std::logic_error("a group cannot be inserted into itself");
  }

  auto moved = object.parent_->release(object);
  moved->parent_ = this;
  // The index counts after the object has left its old place. Among A, B, C, inserting A at 1
  // gives B, A, C; an index past the end means the top.
  const std::size_t place = std::min(index.value_or(children_.size()), children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
}

void group::remove_children() {
  // Works on a copy, as each remove_self() takes an entry out of children_. The topmost child goes
  // first.
  const auto present = children();
  std::for_each(present.rbegin(), present.rend(), [](display_object* each) { each->remove_self(); });
}

std::vector<display_object*> group::children() const {
  std::vector<display_object*> list;
  list.reserve(children_.size());
  for (const auto& each : children_) list.push_back(each.get());
  return list;
}

display_object* group::find(std::string_view wanted) {
  if (id == wanted) return this;
  for (const auto& each : children_) {
    if (group* inner = each->as_group()) {
      if (display_object* found = inner->find(wanted)) return found;
    } else if (each->id == wanted) {
      return each.get();
    }
  }
  return nullptr;
}

rect group::local_bounds() const {
  rect bounds;
  for (const auto& each : children_) {
    // Hidden children are left out, but one with zero alpha still counts towards the box.
    if (each->isVisible) bounds = united(bounds, each->local_transform().apply(each->local_bounds()));
  }
  return bounds;
}

void group::draw(painter& with) const {
  if (const auto box = clip_box()) {
    with.clip_to(*box);
    if (with.now.clip.empty()) return;
  }
  for (const auto& each : children_) each->paint(with);
}

void canvas::draw(painter& with) const {
  with.on_layer(local_bounds(), [&] { container::draw(with); });
}

}  // namespace platform
