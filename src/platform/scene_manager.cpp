/*
 * Runs scene changes one at a time from a queue. begin() takes leave of the current scene, puts
 * the new one in its place and sets a timer; finish() then destroys the old scene and lets the new
 * one enter. Scenes are held by handles, which read as empty once their scene is removed, so they
 * are tested before each use.
 */
#include "platform/scene_manager.hpp"

#include "platform/display/shapes.hpp"

namespace platform {

scene_manager::scene_manager(stage& screen) : stage_(screen) {}

void scene_manager::register_scene(std::string name, factory make) {
  factories_[std::move(name)] = std::move(make);
}

std::string scene_manager::current_name() const {
  return current_ ? current_->sceneName : std::string();
}

scene* scene_manager::get_scene(std::string_view name) const {
  for (scene* each : {current_.get(), loaded_ahead_.get()}) {
    if (each && each->sceneName == name) return each;
  }
  return nullptr;
}

bool scene_manager::is_known(const std::string& name) const {
  if (factories_.contains(name)) return true;
  stage_.error.emit("there is no scene named " + name);
  return false;
}

void scene_manager::goto_scene(std::string name, scene_options options) {
  if (!is_known(name)) return;
  waiting_.push_back({std::move(name), std::move(options)});
  // The work is empty because the call is only there to run the queue. Inside another change it
  // returns at once, and the outer loop takes the new entry in its turn.
  without_interruption([] {});
}

void scene_manager::load_scene(const std::string& name, std::any params) {
  if (!is_known(name)) return;
  without_interruption([&] {
    destroy(loaded_ahead_);
    scene& made = make(name);
    made.isVisible = false;
    // Set before create is sent, so that get_scene() finds the scene from within its own
    // on_create().
    loaded_ahead_ = made;
    made.send({scene_phase::create, std::move(params)});
  });
}

/// Changes asked for during the work begin when it is done.
void scene_manager::without_interruption(const std::function<void()>& work) {
  // Nested work runs at once; only the changes it asks for wait.
  if (is_busy_) return work();

  is_busy_ = true;
  try {
    work();
    while (!waiting_.empty()) {
      // Taken off the queue first, so that a change that throws is not begun a second time.
      const change next = std::move(waiting_.front());
      waiting_.pop_front();
      begin(next);
    }
  } catch (...) {
    // Left set, it would make every later call look nested, and no change would begin again.
    is_busy_ = false;
    throw;
  }
  is_busy_ = false;
}

scene& scene_manager::make(const std::string& name) {
  if (!layer_) {
    // Made at the first scene, and anew if the layer has been removed.
    layer_ = stage_.root().add();
    layer_->to_back();
  }
  // The name must be registered, as find() is not checked here; goto_scene() and load_scene() ask
  // is_known() first.
  scene& made = factories_.find(name)->second(*layer_);
  made.sceneName = name;
  return made;
}

void scene_manager::begin(const change& wanted) {
  // A change that is overtaken ends here, and its scene never enters.
  drop_previous();
  if (current_) current_->send({scene_phase::will_exit});
  // Tested again, since the will_exit handler may have removed the scene.
  if (current_) current_->send({scene_phase::exit});
  previous_ = current_;

  const bool is_loaded = loaded_ahead_ && loaded_ahead_->sceneName == wanted.name;
  if (!is_loaded) destroy(loaded_ahead_);
  scene& entering = is_loaded ? *loaded_ahead_ : make(wanted.name);
  // Let go here, or the next load or change would destroy the scene that is now current.
  loaded_ahead_ = nullptr;
  current_ = entering;
  entering.isVisible = true;
  entering.to_front();

  // Added after the scene has come to the front, so that it lies above it and takes the input.
  shield_ = layer_->add<rectangle>(stage_.content_rect(), color::black(0));
  shield_->swallow_input();
  stage_.touches().interrupt();
  const std::any& params = wanted.options.params;
  start_effect(entering, wanted.options);
  // Tied to the shield: when a newer change removes the shield, this finish() is dropped with it.
  // The params are copied, as the change is gone by then.
  stage_.timers().after(wanted.options.time, shield_->life(),
                        [this, params] { without_interruption([&] { finish(params); }); });

  if (!is_loaded) entering.send({scene_phase::create, params});
  entering.send({scene_phase::will_enter, params});
  changed.emit(entering);
}

void scene_manager::start_effect(scene& entering, const scene_options& options) {
  if (options.time <= milliseconds::zero()) return;
  if (options.effect == scene_effect::fade) {
    stage_.transitions().from(entering, {.time = options.time, .alpha = 0});
  } else if (options.effect == scene_effect::fromTop) {
    stage_.transitions().from(
        entering, {.time = options.time, .transition = easing::outQuad, .y = -stage_.content_size().height});
  }
}

// The old scene is gone before the new one hears enter. A change asked for in that handler waits
// until this one is done.
void scene_manager::finish(const std::any& params) {
  drop_previous();
  if (current_) current_->send({scene_phase::enter, params});
}

void scene_manager::drop_previous() {
  remove(shield_);
  if (previous_) previous_->send({scene_phase::did_exit});
  destroy(previous_);
}

void scene_manager::destroy(const handle<scene>& gone) {
  if (gone) gone->send({scene_phase::destroy});
  remove(gone);
}

}  // namespace platform
