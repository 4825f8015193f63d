// A node of a loaded layout, as screens hold it: a weak handle with the node operations. On an empty handle
// (an id that was not found, a node that has been removed) every operation does nothing, so calls chain
// without checks. Only `->` and `*` need the node to be there.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display/group.hpp"
#include "quorvane/ui/timeline/timeline_event.hpp"

namespace quorvane {

class c_timeline;
class layout_data;
struct layout_position;

enum class tui_kind {
  group,
  container,
  rect,
  animation,
  sprite,
  spritegroup,
  scale9sprite,
  button,
  label,
  labelbmf,
  inputtext,
  tui,
  scrollview,
  emitter,
};

/// Any display object may be held this way; what only a layout node can do then does nothing.
class tui_node {
public:
  tui_node() = default;
  tui_node(std::nullptr_t) {}
  tui_node(platform::display_object& object) : object_(object) {}
  tui_node(platform::display_object* object) : object_(object) {}
  template <std::derived_from<platform::display_object> T>
  tui_node(const platform::handle<T>& object) : object_(object.get()) {}

  explicit operator bool() const { return static_cast<bool>(object_); }
  platform::display_object* get() const { return object_.get(); }
  platform::display_object* operator->() const { return get(); }
  platform::display_object& operator*() const { return *get(); }
  /// Null unless the node is a T, such as a platform::push_button.
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(get());
  }
  platform::group* as_group() const { return object_ ? object_->as_group() : nullptr; }

  // Finding

  /// This node or its first descendant with the id, depth first, through nested layouts too.
  tui_node tui_all(std::string_view wanted) const;
  std::vector<tui_node> children() const;
  /// The node that it was built under.
  tui_node parent_obj() const;
  std::string_view id() const;
  /// Such as "pop_rate.root.grp_main.lbl_title".
  std::string get_full_id() const;
  std::optional<tui_kind> tui_type() const;

  // Showing

  void set_visible(bool visible) const;
  bool is_visible() const;
  void set_position(platform::point at) const;
  platform::point position() const;
  void set_scale(float both) const;
  void set_alpha(float alpha) const;
  /// The tint of a picture, the colour of a shape or of a label's own text.
  void set_fill(platform::color fill) const;
  void set_child_visible(std::string_view child, bool visible) const { tui_all(child).set_visible(visible); }
  /// Of a label, a bitmap-font label or a text field.
  void setText(std::string_view text) const;
  void setText(long long number) const { setText(std::to_string(number)); }
  std::string getText() const;
  void set_child_text(std::string_view child, std::string_view text) const { tui_all(child).setText(text); }
  void set_child_text(std::string_view child, long long number) const { tui_all(child).setText(number); }
  /// Of a sprite or an animation from an image sheet. False, and no change, when it has no such frame.
  bool setFramebyName(std::string_view frame_name) const;
  /// Of a nine-slice sprite.
  void setSize(platform::size extent) const;

  // Input

  void swallow_input() const;
  /// Of a button: an endless pulse of its scale. A record's own `breath` stops at the first press.
  void play_breath() const;
  void stop_breath() const;
  /// Makes the control act as if the player had tapped it.
  void press() const;

  // Sequences: on a file's root, on a nested layout and on a scroll view's content. When the node goes by
  // tui_removeSelf() its callback hears "canceled"; when it goes with its parent, nothing.

  /// Cancels the running sequence and plays the named one. Empty, with no callback, when there is none.
  c_timeline play(std::string_view name, int loops, timeline_callback callback = {}) const;
  /// The length of the auto-play sequence; 0, with no callback, when there is none. Without a loop count,
  /// the file's own.
  platform::milliseconds play_autoplay(std::optional<int> loops = std::nullopt,
                                       timeline_callback callback = {}) const;
  void cancel() const;
  std::optional<int> getSequenceId(std::string_view name) const;
  /// Adds the sequence's tracks for this node and all below it, but not those in nested layouts.
  void fillTimeLineSet(c_timeline& timeline, int sequence_id) const;

  /// Cancels the sequences of the node and of all below it, and removes it.
  void tui_removeSelf() const;

  // Layout. Without a parent these go by the node's display parent.

  /// The box that its children are laid out in: its layout size, or else the size it is drawn at.
  platform::size tui_contentSize() const;
  platform::point calc_position(const layout_position* pos = nullptr, const tui_node& parent = {}) const;
  void tui_updateLayout(const tui_node& parent = {}) const;
  void tui_updateChildrenLayout() const;

  /// What the loader keeps on the node; null for any other display object.
  layout_data* data() const;

private:
  tui_node layout_parent(const tui_node& given) const;

  platform::handle<platform::display_object> object_;
};

}  // namespace quorvane
