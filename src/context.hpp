// What the game's scenes and popups work with, as one set of references. Each is made as
// `Screen(platform::stage&, const app::context&)`.
#pragma once

#include <string>
#include <string_view>

#include "game/info_game.hpp"
#include "game/mod_fortune.hpp"
#include "game/model/gamecore_log.hpp"
#include "platform/runtime.hpp"
#include "quorvane/quorvane_public.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"
#include "tessarune.hpp"

namespace app {

struct context {
  platform::runtime& runtime;
  quorvane::quorvane_public& facade;
  const quorvane::core_context& core;
  const quorvane::logger& log;
  const quorvane::protected_calls& calls;
  quorvane::mod_random& random;
  quorvane::mgr_res& res;
  quorvane::mgr_lang& lang;
  quorvane::mgr_audio& audio;
  quorvane::mod_notification& notifications;
  quorvane::mgr_tui& tui;
  quorvane::mgr_popup& popups;
  quorvane::mgr_level& levels;
  quorvane::mgr_lives& lives;
  quorvane::mgr_gta& tracker;
  quorvane::mod_facebook& facebook;
  game::info_game& info;
  game::mod_fortune& fortune;
  /// What every rules engine of the game writes to.
  game::gamecore_log& engine_log;
  tessarune& shell;
  /// Lasts as long as the game runs: for what must be finished even when its screen has gone.
  const platform::lifetime& life;

  template <class Scene>
  void register_scene(std::string_view name) const {
    runtime.scenes.register_scene(std::string(name), [this](platform::group& layer) -> platform::scene& {
      return layer.add<Scene>(*this);
    });
  }
  template <class Popup>
  void register_popup(std::string_view name) const {
    popups.register_popup<Popup>(std::string(name), *this);
  }
};

}  // namespace app
