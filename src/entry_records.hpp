// The records that scenes and popups are opened with. They travel as the `params` of a scene change or of a
// popup's options.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/info_game.hpp"
#include "game/model/goal_progress.hpp"
#include "platform/scene.hpp"
#include "platform/scene_manager.hpp"
#include "quorvane/services/social/social_records.hpp"

namespace app {

/// The event's record, or an empty one when it came without.
template <class Record>
Record record_of(const platform::scene_event& event) {
  const auto* given = event.params_as<Record>();
  return given ? *given : Record{};
}

/// A callback for a popup, which may outlast the scene that opened it.
template <class Action>
auto while_alive(platform::tie life, Action action) {
  return [life = std::move(life), action = std::move(action)](const auto&... args) {
    if (life.alive()) action(args...);
  };
}

// Scenes

/// For the loading scene.
struct loading_request {
  /// Load the target ahead and let it enter itself, or else enter it directly.
  bool is_pre_load_scene = false;
  std::string gotoscene;
  platform::scene_options gotoscene_params;
};

/// What a scene that is loaded ahead gets with its create event. It must enter itself once it is ready: see
/// tessarune::enter_preloaded().
struct preload_request {
  std::string gotoscene;
  platform::scene_options gotoscene_params;
};

struct map_entry_params {
  /// The level just played.
  std::optional<int> level;
  bool shown_mainmenu = false;
  /// Reveal its stars and walk the avatar on...
  bool show_anim = false;
  /// ...and then offer the next level.
  bool show_level_start = false;
};

struct game_entry_params {
  /// Without one, the current level.
  std::optional<int> level;
  bool is_restart = false;
  /// The way in has taken a life.
  bool spent_life = false;
};

// Popups

struct level_start_params {
  int level = 1;
  /// Runs when the popup has gone.
  std::function<void()> callback;
  bool is_restart = false;
  /// The scene that closing the popup leads to; empty to stay.
  std::string gotoSceneBeforeExit;
};

struct level_result {
  int stars = 0;
  int score = 0;
  /// Filled in by the shell.
  int level = 1;
};

struct fail_data {
  game::collection_map collection_data;
  bool is_click_quit = false;
};

struct level_failed_params {
  int level = 1;
  fail_data failure;
};

struct outofmoves_params {
  int level = 1;
  game::collection_map collection_data;
  /// Gives the moves that were paid for, and plays on.
  std::function<void()> fun_moremoves;
};

/// For the pause popup and the hint shop.
struct level_params {
  int level = 1;
  game::collection_map collection_data;
};

struct buy_item_params {
  game::boost type = game::boost::arrow;
  /// Runs when the popup has gone, and only after a purchase.
  std::function<void()> callback;
};

struct message_params {
  std::vector<quorvane::apprequest> apprequests;
  /// Hears how many requests are left.
  std::function<void(std::size_t left)> update_mail;
  /// Runs when the inbox has gone.
  std::function<void()> callback;
};

/// For the logout, connection-failure and send-lives popups; each says when it calls back.
struct callback_params {
  std::function<void()> callback;
};

}  // namespace app
