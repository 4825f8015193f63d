// The popup manager: opens popups by name above the current scene, one of each name at a time, and sends
// them and the scene their events. A popup may show or hide any popup from inside any of its events.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/core/core_context.hpp"
#include "quorvane/ui/popups/dlgScene.hpp"
#include "quorvane/ui/popups/popup_effects.hpp"

namespace quorvane {

struct popup_options {
  /// The entry record, handed to the popup with its create, will_enter and enter events.
  std::any params;
  platform::milliseconds time{400};
  /// Before the view starts to move; the background does not wait.
  platform::milliseconds delay{33};
  popup_effect effect = popup_effect::none;
  platform::easing transition = platform::easing::outQuad;
  /// Dims the screen below and keeps touches from it.
  bool isModal = false;
  float bgalpha = 0.5F;
  /// The modal background cannot be seen.
  bool isHidebg = false;
  /// No banner and no timed interstitial while it is open.
  bool is_noads = false;
};

struct hide_options {
  platform::milliseconds time{400};
  popup_effect effect = popup_effect::none;
  platform::easing transition = platform::easing::outQuad;
};

class mgr_popup {
public:
  /// Adds the popup to the group: `[&](group& layer) -> dlgScene& { return layer.add<pop_rate>(...); }`.
  using factory = std::function<dlgScene&(platform::group& layer)>;

  /// Makes the popup layer, above the scenes.
  explicit mgr_popup(const core_context& core);

  /// The last step of show(): the popup has had create and will_enter, and its enter is still to come.
  platform::signal<dlgScene&> shown;
  /// A popup with `is_noads` has opened, and has been told to hide.
  platform::signal<> noads_began;
  platform::signal<> noads_ended;

  void register_popup(std::string name, factory make);
  /// For a Popup(stage, modules...). The modules must outlive the popups.
  template <class Popup, class... Modules>
  void register_popup(std::string name, Modules&... modules) {
    register_popup(std::move(name), factory([&modules...](platform::group& layer) -> dlgScene& {
                     return layer.add<Popup>(modules...);
                   }));
  }

  /// A name that is open, or that no one has registered, gives an error line and opens nothing.
  void show(std::string_view name, const popup_options& options = {});
  /// The popup stays open until its effect has ended, or for 50 ms without one.
  void hide(dlgScene& popup, const hide_options& options = {});
  void hide(std::string_view name, const hide_options& options = {});
  void hideTop(const hide_options& options = {});
  void hideAll();

  /// Null when it is not open.
  dlgScene* getScene(std::string_view name) const;
  dlgScene* getTopScene() const;
  std::size_t popupCount() const { return open_popups().size(); }
  /// The popup shown last; nothing once any popup has been hidden since.
  const std::optional<std::string>& getCurrentPopSceneName() const { return scene_name_; }
  /// To every open popup that is an event_receiver, oldest first.
  void dispatchEventtoAllPopup(const framework_event& event) const;

  /// Makes the popup, sends it create and puts it on the stack, unless it is there. Null when it cannot.
  dlgScene* loadScene(std::string_view name, const std::any& params);
  /// Takes it off the stack, sends it destroy and removes it, at once.
  void unloadScene(std::string_view name);

private:
  std::vector<platform::handle<dlgScene>> open_popups() const;
  dlgScene* make(std::string_view name);
  void start_entrance(dlgScene& popup, const popup_options& options);
  void start_exit(dlgScene& popup, const hide_options& options);
  void finish_exit(const platform::handle<dlgScene>& popup, const std::string& name);
  void unload(dlgScene& popup);
  void send(dlgScene& popup, platform::scene_phase phase, const std::any& params = {});
  void send_closing(dlgScene& popup, platform::scene_phase phase);
  void tell_scene(platform::scene_phase phase, const std::string& popup_name);

  const core_context& core_;
  platform::handle<platform::group> popup_layer_;
  std::map<std::string, factory, std::less<>> factories_;
  /// Oldest first.
  std::vector<platform::handle<dlgScene>> popScenes_;
  /// Those that are hearing their create event, and so are not on the stack yet.
  std::vector<platform::handle<dlgScene>> loading_;
  std::optional<std::string> scene_name_;
  platform::lifetime life_;
};

}  // namespace quorvane
