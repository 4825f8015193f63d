/*
 * Opens named popups on one layer and takes them down again. show() makes a popup, sends it create
 * while it waits in loading_, puts it on popScenes_, sends will_enter and starts the entrance,
 * whose end sends enter. hide() sends exit at once and sets a timer, after which the popup hears
 * did_exit, the scene below is told and the popup is unloaded. Handlers may close or remove popups
 * during these events, so handles are tested again between steps and loops run over copies of the
 * stack.
 */
#include "quorvane/ui/popups/mgr_popup.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "quorvane/core/veil.hpp"

namespace quorvane {
namespace {

using platform::handle;
using platform::scene_phase;

/// How long a popup without an effect takes to come or go.
constexpr platform::milliseconds instant{50};
/// Cannot be seen, and still takes touches.
constexpr float faint = 0.01F;

dlgScene* find_by_name(const std::vector<handle<dlgScene>>& popups, std::string_view name) {
  const auto found = std::ranges::find_if(
      popups, [name](const handle<dlgScene>& popup) { return popup && popup->sceneName == name; });
  return found == popups.end() ? nullptr : found->get();
}

/// Those that someone has removed from the screen go too.
void forget(std::vector<handle<dlgScene>>& popups, const dlgScene* gone) {
  // A null `gone` drops only the handles that have become empty, which is how open_popups() uses
  // it.
  std::erase_if(popups, [gone](const handle<dlgScene>& popup) { return !popup || popup.get() == gone; });
}

}  // namespace

mgr_popup::mgr_popup(const core_context& core) : core_(core), popup_layer_(core.runtime.stage.root().add()) {}

void mgr_popup::register_popup(std::string name, factory make) {
  factories_[std::move(name)] = std::move(make);
}

void mgr_popup::show(std::string_view name, const popup_options& options) {
  core_.log.debug("mgr_popup.show", name);
  // loading_ is searched too, so a popup that shows its own name from its create event gets the
  // error and not a second copy.
  if (getScene(name) || find_by_name(loading_, name)) {
    core_.log.error(fmt::format("popup scene already exists {}", name));
    return;
  }
  // A finger that is down on a button would still press it, beneath the popup.
  if (options.isModal) core_.runtime.stage.touches().interrupt();
  // Set before loading, so that a hide() called from the create event can still clear it.
  scene_name_ = name;
  const handle<dlgScene> popup = loadScene(name, options.params);
  if (!popup) return;

  // Whatever it opened while it was created lies below it, as on the stack.
  popup->to_front();
  if (options.isModal) add_veil(popup->bg(), options.isHidebg ? faint : options.bgalpha);
  send(*popup, scene_phase::will_enter, options.params);
  if (popup) tell_scene(scene_phase::overlay_began, popup->sceneName);
  // The scene's handler for overlay_began may have removed the popup as well, so it is tested once
  // more.
  if (!popup) return;

  start_entrance(*popup, options);
  // A popup that closed itself in will_enter never begins its hold on ads. The flag is set before
  // the signal, so a listener that hides the popup at once still gets the matching noads_ended.
  if (options.is_noads && !popup->is_closing_) {
    popup->is_noads_ = true;
    noads_began.emit();
  }
  if (popup) shown.emit(*popup);
}

dlgScene* mgr_popup::loadScene(std::string_view name, const std::any& params) {
  if (dlgScene* open = getScene(name)) return open;
  const handle<dlgScene> popup = make(name);
  if (!popup) return nullptr;

  popup->sceneName = name;
  // While create runs, hide() can find the popup by name here. It joins the stack only afterwards,
  // above whatever its handler opened.
  loading_.push_back(popup);
  send(*popup, scene_phase::create, params);
  forget(loading_, popup.get());
  // The popup may have been removed during create. The handle is then empty, nothing is pushed and
  // the caller gets null.
  if (popup) popScenes_.push_back(popup);
  return popup.get();
}

// A factory that throws a standard exception ends here as a log line and a null result, so show()
// simply stops.
dlgScene* mgr_popup::make(std::string_view name) {
  std::string reason = "no popup of that name is registered";
  try {
    if (const auto known = factories_.find(name); known != factories_.end() && popup_layer_) {
      return &known->second(*popup_layer_);
    }
  } catch (const std::exception& error) {
    reason = error.what();
  }
  const auto line =
      fmt::format("Failed to load scene '{}' - Please check if the file exists and it is correct.", name);
  core_.log.debug(line, reason);
  core_.log.error(line, reason);
  return nullptr;
}

void mgr_popup::start_entrance(dlgScene& popup, const popup_options& options) {
  // No enter event is arranged on this path. The timer that hide() has already set will finish the
  // closing.
  if (popup.is_closing_) {
    // It has closed itself before it was ever seen.
    popup.isVisible = false;
    return;
  }
  // The params are copied, because the options belong to the caller and may be gone when enter is
  // sent. The popup is held by plain reference, so the timer below is tied to the popup's own
  // lifetime.
  auto enter = [this, &popup, params = options.params] { send(popup, scene_phase::enter, params); };
  if (options.effect == popup_effect::none) {
    core_.runtime.timers.after(instant, popup.life(), std::move(enter));
    return;
  }

  platform::transition_params move = entrance_values(options.effect, popup.stage().content_size());
  move.time = options.time;
  move.delay = options.delay;
  move.transition = options.transition;
  // Only the view's move carries the callback, so the background's fade does not send a second
  // enter.
  move.onComplete = std::move(enter);
  core_.runtime.transitions.from(popup.view(), move);
  core_.runtime.transitions.from(popup.bg(),
                                 {.time = options.time, .transition = options.transition, .alpha = faint});
}

void mgr_popup::hide(dlgScene& popup, const hide_options& options) {
  scene_name_.reset();
  // Stops a popup that hides itself from its own exit, did_exit or destroy handler, which would
  // otherwise call back into itself. A repeated hide from outside those events does pass.
  if (popup.removed() || popup.is_hearing_exit_) return;
  if (popup.sceneName.empty()) {
    core_.log.error("mgr_popup.hide dlgScene.sceneName == nil");
    return;
  }

  // Set before the exit event, so that handlers already see is_closing() as true.
  popup.is_closing_ = true;
  send_closing(popup, scene_phase::exit);
  if (!popup.removed()) start_exit(popup, options);
  // Runs even if the exit handler removed the popup. Clearing the flag as it is read gives one
  // noads_ended, whether hide() or unload() gets here first.
  if (std::exchange(popup.is_noads_, false)) noads_ended.emit();
}

void mgr_popup::hide(std::string_view name, const hide_options& options) {
  dlgScene* popup = getScene(name);
  // A popup still hearing create is not on the stack, but can be hidden by name all the same.
  if (!popup) popup = find_by_name(loading_, name);
  if (popup) {
    hide(*popup, options);
    return;
  }
  scene_name_.reset();
  core_.log.error("mgr_popup.hide scene not found", name);
}

void mgr_popup::hideTop(const hide_options& options) {
  if (dlgScene* top = getTopScene()) hide(*top, options);
}

void mgr_popup::hideAll() {
  // Works on a copy, since hiding runs handlers that may change the stack. Popups opened meanwhile
  // are not hidden by this loop.
  for (const auto& popup : open_popups()) {
    if (popup) hide(*popup);
  }
}

void mgr_popup::start_exit(dlgScene& popup, const hide_options& options) {
  const bool has_effect = options.effect != popup_effect::none;
  if (has_effect) {
    platform::transition_params move = exit_values(options.effect, popup.stage().content_size());
    move.time = options.time;
    move.transition = options.transition;
    core_.runtime.transitions.to(popup.view(), std::move(move));
    core_.runtime.transitions.to(popup.bg(),
                                 {.time = options.time, .transition = options.transition, .alpha = faint});
  }
  // Tied to the manager's lifetime and not the popup's: if the popup is removed early, the scene
  // must still hear overlay_ended. The name is copied for the same reason.
  core_.runtime.timers.after(
      has_effect ? options.time : instant, life_,
      [this, closing = handle(popup), name = popup.sceneName] { finish_exit(closing, name); });
}

// After a second hide this runs twice. The scene then hears again, but the popup is gone, and another of its
// name is left alone.
void mgr_popup::finish_exit(const handle<dlgScene>& popup, const std::string& name) {
  if (popup) send_closing(*popup, scene_phase::did_exit);
  tell_scene(scene_phase::overlay_ended, name);
  // Tested again, because the did_exit handler or the scene may have unloaded it.
  if (popup) unload(*popup);
}

void mgr_popup::unloadScene(std::string_view name) {
  if (dlgScene* popup = getScene(name)) unload(*popup);
}

void mgr_popup::unload(dlgScene& popup) {
  core_.log.debug("mgr_popup.unloadScene", popup.sceneName);
  // Comes off the stack before destroy is sent, so that a destroy handler can show the same name
  // again.
  forget(popScenes_, &popup);
  send_closing(popup, scene_phase::destroy);
  popup.remove_self();
  if (std::exchange(popup.is_noads_, false)) noads_ended.emit();
}

dlgScene* mgr_popup::getScene(std::string_view name) const {
  return find_by_name(popScenes_, name);
}

dlgScene* mgr_popup::getTopScene() const {
  const auto open = open_popups();
  return open.empty() ? nullptr : open.back().get();
}

std::vector<handle<dlgScene>> mgr_popup::open_popups() const {
  auto open = popScenes_;
  forget(open, nullptr);
  return open;
}

void mgr_popup::dispatchEventtoAllPopup(const framework_event& event) const {
  for (const auto& popup : open_popups()) {
    if (popup) deliver_event(*popup, event);
  }
}

// A popup whose handler fails must still get on and off the stack.
void mgr_popup::send(dlgScene& popup, scene_phase phase, const std::any& params) {
  core_.calls.scall([&] { popup.send({.phase = phase, .params = params}); });
}

void mgr_popup::send_closing(dlgScene& popup, scene_phase phase) {
  // The earlier value is put back, not false, because closing events can nest: a did_exit handler
  // that unloads its own popup causes destroy to be sent inside did_exit.
  const bool was_hearing = std::exchange(popup.is_hearing_exit_, true);
  send(popup, phase);
  popup.is_hearing_exit_ = was_hearing;
}

void mgr_popup::tell_scene(scene_phase phase, const std::string& popup_name) {
  if (platform::scene* below = core_.runtime.scenes.current()) {
    core_.calls.scall([&] { below->send({.phase = phase, .sceneName = popup_name}); });
  }
}

}  // namespace quorvane
