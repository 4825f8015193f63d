/*
 * Assembles the game from the framework and its own modules, and routes events between them. The
 * nested modules class owns them all and gathers references in one context, which the screens and
 * the console commands receive. Its start() initialises the modules, registers the screens, enters
 * the title and only then connects the event handlers. From there on, system events are passed to
 * the services and the current game scene, and backdoor events to the console commands.
 */
#include "application.hpp"

#include "console_commands.hpp"
#include "game/screen/screens.hpp"
#include "map/pop_map_level_start.hpp"
#include "map/scn_map.hpp"
#include "pop_buy_item.hpp"
#include "pop_facebook.hpp"
#include "pop_game_congratulations.hpp"
#include "pop_game_level_clear.hpp"
#include "pop_game_level_failed.hpp"
#include "pop_get_lives.hpp"
#include "pop_level_outofmoves.hpp"
#include "pop_message.hpp"
#include "pop_paused.hpp"
#include "pop_rate.hpp"
#include "pop_send_lives.hpp"
#include "pop_settings.hpp"
#include "scn_loading.hpp"
#include "scn_mainmenu.hpp"

namespace app {
namespace {

// Ties each scene and popup name to its class. It has to run before start() jumps to the title,
// which is asked for by name.
void register_screens(const context& game) {
  game.register_scene<scn_mainmenu>(scene_name::title);
  game.register_scene<scn_loading>(scene_name::loading);
  game.register_scene<scn_map>(scene_name::map);

  game.register_popup<pop_map_level_start>(popup_name::level_start);
  game.register_popup<pop_game_level_clear>(popup_name::level_clear);
  game.register_popup<pop_game_level_failed>(popup_name::level_failed);
  game.register_popup<pop_level_outofmoves>(popup_name::outofmoves);
  game.register_popup<pop_paused>(popup_name::paused);
  game.register_popup<pop_settings>(popup_name::settings);
  game.register_popup<pop_buy_item>(popup_name::buy_item);
  game.register_popup<pop_get_lives>(popup_name::get_lives);
  game.register_popup<pop_game_congratulations>(popup_name::congratulations);
  game.register_popup<pop_rate>(popup_name::rate);
  game.register_popup<pop_facebook_login>(popup_name::facebook_login);
  game.register_popup<pop_facebook_logout>(popup_name::facebook_logout);
  game.register_popup<pop_facebook_conn_fail>(popup_name::facebook_conn_fail);
  game.register_popup<pop_send_lives>(popup_name::send_lives);
  game.register_popup<pop_message>(popup_name::message);

  // The qualifier selects the function in the game namespace; without it this function would call
  // itself. The parameter of the same name does not get in the way, since lookup before :: ignores
  // variables.
  game::register_screens(game);
}

}  // namespace

// Members are built from top to bottom and destroyed in reverse. The framework comes first because
// the others are built on it, and life_ comes last, so the handlers' lifetime ends before the
// modules that they use. Keep this order when adding a member.
class application::modules {
public:
  modules(platform::runtime& runtime, const quorvane::framework_options& options)
      : framework(runtime, options) {}
  // The screens point at the modules, so they go first.
  ~modules() { framework.runtime.stage.clear(); }

  void start();

  quorvane::quorvane_private framework;
  quorvane::quorvane_public facade{framework};
  game::info_game info{framework};
  game::mod_fortune fortune{framework};
  // The debug flag is read at each call, so switching it later takes effect without rebuilding the
  // log.
  game::gamecore_log engine_log{{.debug_wanted = [this] { return framework.core.flags.debug; },
                                 .debug = [this](const std::string& line) { framework.log.debug(line); },
                                 .error = [this](const std::string& line) { framework.log.error(line); }}};
  // The shell and the context refer to each other, so one must be named before it exists. The
  // shell's constructor must not read anything through `all`, which is built after it.
  tessarune shell{all};
  const context all{.runtime = framework.runtime,
                    .facade = facade,
                    .core = framework.core,
                    .log = framework.log,
                    .calls = framework.calls,
                    .random = framework.random,
                    .res = framework.res,
                    .lang = framework.lang,
                    .audio = framework.audio,
                    .notifications = framework.notifications,
                    .tui = framework.tui,
                    .popups = framework.popups,
                    .levels = framework.levels,
                    .lives = framework.lives,
                    .tracker = framework.tracker,
                    .facebook = framework.facebook,
                    .info = info,
                    .fortune = fortune,
                    .engine_log = engine_log,
                    .shell = shell,
                    .life = life_};

private:
  void start_tracking();
  void onSystem(const platform::system_event& event);
  void quorvaneEvent(const quorvane::framework_event& event) const;

  platform::lifetime life_;
};

// The order counts: tracking reads the coins and the boosts, so the facade and the info must be
// initialised before it.
void application::modules::start() {
  facade.init();
  shell.init();
  info.init();
  fortune.init();
  start_tracking();

  app::register_screens(all);
  shell.jump_to(scene_name::title);

  // Connected last, so that a system event finds every module initialised and a scene entered. The
  // handler runs inside safe_call, under the name "onSystem".
  framework.runtime.system.connect(life_, [this](const platform::system_event& event) {
    framework.calls.safe_call("onSystem", {}, [&] { onSystem(event); });
  });
  framework.events.quorvaneEvent.connect(life_, [this](const auto& event) { quorvaneEvent(event); });
}

// Hands the tracker what the player holds at the start: the coins, and the counts of the arrow and
// enchanter boosts under their names.
void application::modules::start_tracking() {
  quorvane::tracker_info holdings{.coins = facade.get_point()};
  for (const game::boost kind : {game::boost::arrow, game::boost::enchanter}) {
    holdings.items[game::boost_name(kind)] = info.get_boost_count(kind);
  }
  framework.tracker.init(holdings);
}

// On suspend the game scene is told first, before the fortune and the notifications; on resume it
// is told last, once the notifications and Facebook have been.
void application::modules::onSystem(const platform::system_event& event) {
  using type = platform::system_event_type;
  switch (event.type) {
    case type::start: framework.notifications.on_application_resume_or_start(); break;
    case type::open: framework.facebook.on_application_open(event.url); break;
    case type::suspend:
      // Null while no game scene is current, as on the title; the other modules are still told.
      if (game_scene* scene = shell.current_game_scene()) scene->sys_suspend();
      fortune.on_application_suspend_or_exit();
      framework.notifications.on_application_suspend_or_exit();
      break;
    case type::resume:
      framework.notifications.on_application_resume_or_start();
      framework.facebook.on_application_resume();
      if (game_scene* scene = shell.current_game_scene()) scene->sys_resume();
      break;
    case type::exit: break;
  }
}

void application::modules::quorvaneEvent(const quorvane::framework_event& event) const {
  // Null for the other kinds of framework event, which are passed over. Of the backdoor events,
  // those with is_error set go on, and their type is the word to run.
  const auto* typed = std::get_if<quorvane::backdoor_event>(&event);
  if (typed && typed->is_error) run_console_command(all, typed->type);
}

// If start() throws, modules_ is already complete, so its destructor still runs and clears the
// stage before the exception leaves.
application::application(platform::runtime& runtime, const quorvane::framework_options& options)
    : modules_(std::make_unique<modules>(runtime, options)) {
  modules_->start();
}

// Defined here because the unique_ptr needs the full modules class to delete it, and the header
// only declares that class.
application::~application() = default;

const context& application::game() const {
  return modules_->all;
}

// A const application still hands out a mutable framework, since constness does not pass through
// the pointer.
quorvane::quorvane_private& application::framework() const {
  return modules_->framework;
}

}  // namespace app
