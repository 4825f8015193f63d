// The screen: the root of the display tree, and what its objects need to move and be touched.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display/assets.hpp"
#include "platform/display/group.hpp"
#include "platform/display/touch_router.hpp"
#include "platform/timers.hpp"
#include "platform/transitions.hpp"

namespace platform {

/// Whoever has the keyboard.
class keyboard_client {
public:
  virtual ~keyboard_client() = default;
  virtual const lifetime& life() const = 0;
  virtual void on_focus(bool gained) = 0;
  virtual void on_text(std::string_view typed) = 0;
  virtual bool on_key(const key_event& event) = 0;
};

class stage {
public:
  stage(size content_size, const platform::clock& time, platform::assets& assets);
  ~stage();

  /// The content area: the screen in the units that everything is laid out in.
  size content_size() const { return content_size_; }
  rect content_rect() const { return {0, 0, content_size_.width, content_size_.height}; }
  /// Screen pixels per content unit.
  float pixel_scale = 1;

  /// The top display level: scenes lie at its bottom, and what is added later lies above them.
  group& root() { return *root_; }
  /// Above even that: alerts and the activity indicator.
  group& overlay() { return *overlay_; }

  /// The parent of both.
  group& top() { return *top_; }

  const platform::clock& clock() const { return clock_; }
  platform::assets& assets() { return assets_; }
  platform::timers& timers() { return timers_; }
  platform::transitions& transitions() { return transitions_; }
  touch_router& touches() { return touches_; }

  /// Once a frame, after the timers and transitions, with the clock's time.
  signal<milliseconds> enter_frame;
  /// Something went wrong that no caller can be told about. The app's log listens.
  signal<std::string_view> error;

  /// Null takes the keyboard away from whoever has it.
  void set_keyboard_focus(keyboard_client* client);
  keyboard_client* keyboard_focus() const { return keyboard_focus_.get(); }

  /// The whole screen as triangles, stretched over a picture of that size.
  void paint(draw_list& list, pixel_size output) const;
  /// The part of the object that is on the screen, alone on a clear ground, at one pixel a unit.
  bitmap render(const display_object& object) const;
  /// A still of the same. Its centre belongs at the centre of on_screen_bounds(object).
  texture_ptr capture(const display_object& object) const;
  /// Writes the same as a PNG file.
  bool save(const display_object& object, const std::filesystem::path& file) const;
  rect on_screen_bounds(const display_object& object) const;

  /// How many objects are in the tree.
  std::size_t object_count() const;
  /// Frees what was removed. The runtime calls this at the end of each frame.
  void free_removed();
  /// Removes and frees everything, telling no one: the app is going down.
  void clear();

private:
  friend class display_object;
  friend class group;

  size content_size_;
  const platform::clock& clock_;
  platform::assets& assets_;
  platform::timers timers_;
  platform::transitions transitions_;
  touch_router touches_;
  handle<keyboard_client> keyboard_focus_;
  std::vector<std::unique_ptr<display_object>> removed_;
  std::unique_ptr<group> top_;
  group* root_;
  group* overlay_;
};

}  // namespace platform
