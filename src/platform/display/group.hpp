// Groups: display objects that own others. Later children lie above earlier ones.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

class group : public display_object {
public:
  using display_object::display_object;
  ~group() override;

  /// Makes a T(stage, args...) as the topmost child. Its constructor may add children of its own.
  template <class T = group, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_unique<T>(stage(), std::forward<Args>(args)...);
    T& result = *made;
    adopt(std::move(made));
    return result;
  }

  /// Moves an object here from its parent, to the top or to an index from 0. Its x and y stay as they are.
  void insert(display_object& object, std::optional<std::size_t> index = std::nullopt);
  void remove_children();

  std::size_t child_count() const { return children_.size(); }
  display_object& child(std::size_t index) const { return *children_.at(index); }
  /// A copy of the list, so it may be walked while children come and go.
  std::vector<display_object*> children() const;

  /// This group or its first descendant with the id, depth first.
  display_object* find(std::string_view wanted);

  group* as_group() override { return this; }
  rect local_bounds() const override;
  /// The box beyond which the children are neither drawn nor touched.
  virtual std::optional<rect> clip_box() const { return std::nullopt; }

  /// Its whole box receives touches, not only what it holds.
  virtual bool is_solid() const { return false; }

  /// Asked of the ancestors of whatever handles a touch, as the finger moves: true takes the touch over.
  virtual bool intercepts(const touch_event& /*event*/) { return false; }
  /// Asked from the object under the pointer upwards; true when the turn of the wheel was used.
  virtual bool on_wheel(float /*notches_up*/) { return false; }

protected:
  void draw(painter& with) const override;
  point pivot() const override { return {}; }

private:
  friend class display_object;
  friend class stage;

  void adopt(std::unique_ptr<display_object> object);
  std::unique_ptr<display_object> release(const display_object& object);

  std::vector<std::unique_ptr<display_object>> children_;
};

/// A group that shows only what lies in a box around its origin. The box and the children with it are placed
/// by the anchor.
class container : public group {
public:
  container(platform::stage& stage, size extent) : group(stage), size_(extent) {}

  void set_size(size extent) { size_ = extent; }
  rect local_bounds() const override { return rect::around({}, size_); }
  std::optional<rect> clip_box() const override { return local_bounds(); }

protected:
  point pivot() const override { return anchor_point(); }

private:
  size size_;
};

/// A container that is drawn on a clear sheet of its own, so that a child with blend_mode::hole cuts through
/// its siblings and nothing else. Its whole box receives touches.
class canvas : public container {
public:
  using container::container;

  bool is_solid() const override { return true; }

protected:
  void draw(painter& with) const override;
};

}  // namespace platform
