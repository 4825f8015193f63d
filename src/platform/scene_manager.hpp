// Scenes by name, and the change from one to the next. The scene that is left is destroyed.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/display/stage.hpp"
#include "platform/scene.hpp"

namespace platform {

enum class scene_effect { none, fade, fromTop };

struct scene_options {
  scene_effect effect = scene_effect::none;
  milliseconds time{0};
  std::any params;
};

class scene_manager {
public:
  /// Adds the scene to the group: `[&](group& layer) -> scene& { return layer.add<scn_map>(...); }`.
  using factory = std::function<scene&(group& layer)>;

  explicit scene_manager(stage& screen);

  void register_scene(std::string name, factory make);

  /// At once: will_exit and exit to the current scene, then create (unless it was loaded ahead) and
  /// will_enter to the new one, which is now current, then `changed`. In a later frame, when the time is
  /// over: did_exit and destroy to the old scene and enter to the new. Touches are held off until then. A
  /// change asked for from inside a change follows it. An unknown name is reported to stage::error and
  /// changes nothing.
  void goto_scene(std::string name, scene_options options = {});
  /// Creates the scene, hidden, for a later goto_scene(). It is destroyed if another is entered instead.
  void load_scene(const std::string& name, std::any params = {});

  scene* current() const { return current_.get(); }
  /// "" before the first change.
  std::string current_name() const;
  /// The current scene or the one loaded ahead.
  scene* get_scene(std::string_view name) const;
  bool is_changing() const { return static_cast<bool>(shield_); }

  /// A scene has become the current one; its enter event is still to come.
  signal<scene&> changed;

private:
  struct change {
    std::string name;
    scene_options options;
  };

  void without_interruption(const std::function<void()>& work);
  bool is_known(const std::string& name) const;
  void begin(const change& wanted);
  void finish(const std::any& params);
  void drop_previous();
  scene& make(const std::string& name);
  void start_effect(scene& entering, const scene_options& options);
  static void destroy(const handle<scene>& gone);

  stage& stage_;
  handle<group> layer_;
  std::map<std::string, factory, std::less<>> factories_;
  handle<scene> current_;
  handle<scene> previous_;
  handle<scene> loaded_ahead_;
  handle<display_object> shield_;
  std::deque<change> waiting_;
  bool is_busy_ = false;
};

}  // namespace platform
