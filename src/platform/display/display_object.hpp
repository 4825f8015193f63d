// The base of everything on the screen. An object is made by its parent (group::add) and owned by it;
// everyone else keeps a handle<>.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/lifetime.hpp"
#include "platform/signal.hpp"

namespace platform {

class group;
class painter;
class stage;

/// What a higher layer keeps on a display object, such as a layout node's data. It lives as long as that
/// does.
class attachment {
public:
  virtual ~attachment() = default;
  /// The object is being removed and is still whole. A parent hears this before its children.
  virtual void on_removal() {}
};

class display_object {
public:
  explicit display_object(platform::stage& stage) : stage_(stage) {}
  virtual ~display_object();
  display_object(const display_object&) = delete;
  display_object& operator=(const display_object&) = delete;

  /// Names the object for group::find().
  std::string id;
  /// Where the anchor lies in the parent.
  float x = 0;
  float y = 0;
  float xScale = 1;
  float yScale = 1;
  /// Clockwise, in degrees.
  float rotation = 0;
  float alpha = 1;
  /// Fractions of the object's box from its top-left corner. A plain group has no box and ignores them.
  float anchorX = 0.5F;
  float anchorY = 0.5F;
  /// Where the mask's centre lies in the object's own space.
  float maskX = 0;
  float maskY = 0;
  bool isVisible = true;
  /// Receives touches even while it is hidden or has no opacity.
  bool isHitTestable = false;
  /// The colour of a shape or text, the tint of a picture. Groups have none.
  color fill;
  /// A group hands its mode down to the children that have the normal one.
  blend_mode blendMode = blend_mode::normal;

  point position() const { return {x, y}; }
  void set_position(point at);
  void set_scale(float both);
  void set_anchor(float fraction_x, float fraction_y);
  /// Shows only what lies under the white of the picture (picture_use::mask), at one texel a unit, and
  /// nothing beyond its edges. Null takes the mask away.
  void set_mask(texture_ptr mask) { mask_ = std::move(mask); }

  // Its place in the tree

  platform::stage& stage() const { return stage_; }
  /// Null for the stage's own groups, after removal, and while the constructor runs.
  group* parent() const { return parent_; }
  virtual group* as_group() { return nullptr; }
  void to_front();
  void to_back();

  /// Ends when the object is removed.
  const lifetime& life() const { return life_; }
  bool removed() const { return !life_.alive(); }
  /// Takes the object and its children off the screen at once. They are freed at the end of the frame, so a
  /// handler may remove its own object. Removing twice does nothing.
  void remove_self();

  // Geometry. Pictures, shapes, texts and containers lie centred on their own origin, whatever their anchor.

  /// The box in the object's own space; a plain group's is the one around its visible children.
  virtual rect local_bounds() const = 0;
  /// Before its own scale and rotation.
  float width() const { return local_bounds().width; }
  float height() const { return local_bounds().height; }
  /// The upright box that it covers on the screen.
  rect content_bounds() const;

  /// From the object's own space to its parent's, and to the screen's.
  transform local_transform() const;
  transform content_transform() const;
  point local_to_content(point local) const;
  point content_to_local(point content) const;
  /// It and all its ancestors are visible and have some opacity.
  bool is_shown() const;

  // Input. A touch is offered to the objects under the finger from the top down, to a group after its
  // children, until a listener answers true.

  handlers<const touch_event&> touched;
  handlers<const tap_event&> tapped;

  /// Listens for as long as the object lives.
  void on_touch(std::function<bool(const touch_event&)> listener);
  void on_tap(std::function<bool(const tap_event&)> listener);
  /// Keeps every touch and tap from what lies below.
  void swallow_input();
  /// Hands the event to this object's own listeners, with this object as its target.
  bool dispatch(touch_event event);
  bool dispatch(tap_event event);

  // Attachments, one of each type

  template <class T, class... Args>
  T& attach(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *made;
    attachments_.push_back(std::move(made));
    return result;
  }

  template <class T>
  T* attached() const {
    for (const auto& each : attachments_) {
      if (auto* wanted = dynamic_cast<T*>(each.get())) return wanted;
    }
    return nullptr;
  }

  /// Draws the object, as placed by its properties, within the painter's present space.
  void paint(painter& with) const;

protected:
  /// Draws in the object's own space.
  virtual void draw(painter& with) const = 0;
  /// The point of the object's own space that lies on (x, y).
  virtual point pivot() const { return anchor_point(); }
  point anchor_point() const;
  /// As attachment::on_removal().
  virtual void on_removal() {}

private:
  friend class group;
  friend class stage;

  void announce_removal();
  void end_life();

  platform::stage& stage_;
  group* parent_ = nullptr;
  texture_ptr mask_;
  std::vector<std::unique_ptr<attachment>> attachments_;
  bool removing_ = false;
  lifetime life_;
};

/// Removes the object if it is still there.
template <class T>
void remove(const handle<T>& object) {
  if (object) object->remove_self();
}

}  // namespace platform
