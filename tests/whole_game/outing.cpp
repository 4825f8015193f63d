/*
 * Plays one outing, whose number fixes the device, the services, the starting level and every
 * seed, so that it can be played again. run_outing builds the world and the rig, prepares the
 * player, and only then hands the network to the world. After each event it looks for stray popups
 * and unexplained error lines, and at intervals it has the player find a way out and counts what
 * has piled up. An error line is reported and the outing goes on, while an exception ends it.
 */
#include "whole_game/outing.hpp"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config.hpp"
#include "whole_game/census.hpp"
#include "whole_game/monkey.hpp"
#include "whole_game/screens.hpp"
#include "whole_game/way_out.hpp"

namespace whole_game {
namespace {

using platform::device_profile;
using quorvane::json_value;

// An outing of 2500 events is checked ten times, one of 500 twice.
constexpr int events_between_ways_out = 250;
constexpr int shortened_levels = 4;

struct device {
  // The function is kept, not its result, so each outing gets a profile made afresh.
  device_profile (*profile)();
  platform::size screen;
};

// The lengths of these tables and the periods below share no factor, so every mixture comes in its turn.
constexpr std::array devices{
    device{device_profile::desktop, {640, 1136}}, device{device_profile::simulator, {640, 960}},
    device{device_profile::iphone, {640, 960}},   device{device_profile::ipad, {768, 1024}},
    device{device_profile::android, {640, 1136}}, device{device_profile::amazon, {640, 1024}},
    device{device_profile::desktop, {768, 1024}}};
/// A new player; the rate popup; the boosters' tutorials; the last level; 0 for any.
constexpr std::array starting_levels{1, 21, 200, 20, 0, 45, 21, 0, 200, 0, 0};

// Every fourth outing goes without a server, every third without ads and every fifth without the
// social network. Number 60 is the first to lack all three.
bool has_server(int number) {
  return number % 4 != 0;
}
bool has_ads(int number) {
  return number % 3 != 0;
}
bool has_social_network(int number) {
  return number % 5 != 0;
}

// The options hold pointers into the world, so the world must exist before the rig and outlast it.
support::game_rig_options options_for(int number, fickle_world& world) {
  const device& on = devices[number % devices.size()];
  support::game_rig_options options{
      .edition = std::string(dice(number).pick(app::config::editions).name),
      .platform = {
          .content_size = on.screen, .device = on.profile(), .seed = static_cast<std::uint64_t>(number)}};
  if (has_server(number)) options.server = fickle_world::server_address;
  if (has_social_network(number)) {
    options.platform.social = &world.social;
    options.platform.games = &world.games;
    options.platform.sharing = &world.sharing;
  }
  return options;
}

/// With few moves and a small goal the level is soon won or lost, even at random.
void shorten_level(const support::game_rig& rig, int number, dice& chance) {
  // The level file itself is left alone: a changed copy takes its place in this rig. The one goal
  // left is three of the first element type, within 3 to 6 moves.
  const std::string name = fmt::format("level/level_{}.jsn", number);
  const json_value level = rig.game().res.readObjfromFile(name);
  const auto goal = json_value::object({{"element", level["element_types"].items().at(0)}, {"count", 3}});
  rig.override_resource(
      name,
      level.with("moves_limited", chance.between(3, 6)).with("challenge", json_value::array({goal})).dump());
}

void prepare_player(support::game_rig& rig, int number) {
  dice chance(number);
  const app::context& game = rig.game();
  const int last = game.levels.get_total_level_count();
  // Outing 1 starts at level 21, and outing 4 finds 0 and draws a level from 2 to the last.
  int start = starting_levels[number % starting_levels.size()];
  if (start == 0) start = chance.between(2, last);
  if (start > 1) rig->reach_level(start);
  // A start at 21 shortens levels 21 to 24; a start near the end stops at the last level.
  for (int level = start; level < start + shortened_levels && level <= last; ++level) {
    shorten_level(rig, level, chance);
  }
  game.facade.iap_set_var("point", chance.pick({0, 15, 200}));
  if (chance.one_in(2)) game.facebook.connect();
  rig.restart();
}

void check_for_piles(support::game_rig& rig) {
  // Several times what any screen needs.
  constexpr std::size_t most = 40;
  const census now = take_census(rig);
  for (const char* kind : {"timers", "other listeners"}) {
    // 40 passes and 41 throws, which run_outing catches and reports as the end of the outing.
    if (now.counts.at(kind) > most) throw std::runtime_error(fmt::format("{} {}", now.counts.at(kind), kind));
  }
}

/// The queue of alerts notes that two were asked for in one moment, and shows one after the other.
bool is_harmless(const std::string& error_line) {
  return error_line.find("showNextAlert") != std::string::npos;
}

// ADD_FAILURE marks the test as failed but does not stop it, so the caller carries on.
void report(int outing, int event, std::string_view fault) {
  ADD_FAILURE() << "outing " << outing << ", event " << event << ": " << fault;
}

}  // namespace

std::set<std::string> run_outing(int number, int events, bool is_traced) {
  // Declared before the rig, and so destroyed after it, since the rig holds pointers into it.
  fickle_world world(number, has_ads(number));
  support::game_rig rig(options_for(number, world));
  prepare_player(rig, number);
  // Comes after the preparation, which would otherwise run against a network that may fail.
  world.surround(rig);
  monkey player(rig, world, number);

  // Stands outside the try block so that the handler can name the event that failed.
  int event = 1;
  try {
    for (; event <= events; ++event) {
      const std::string deed = player.act();
      if (is_traced) {
        fmt::print(stderr, "{} at {} ms: {} -> {} {}\n", event, rig.runtime().clock.now().count(), deed,
                   rig->scene_name(), rig->top_popup());
      }
      if (const auto name = stray_popup(rig)) {
        throw std::runtime_error(*name + " is open where it does not belong");
      }
      if (event % events_between_ways_out == 0) {
        // A finger still down, or a game that has asked to close, would get in the way of finding
        // the way out.
        player.let_go();
        find_way_out(rig, world);
        check_for_piles(rig);
      }
      // The list is taken and emptied, so each line is judged once, after the event that brought
      // it.
      for (const std::string& line : std::exchange(rig.error_lines, {})) {
        if (!world.explains(line) && !is_harmless(line)) report(number, event, line);
      }
    }
  } catch (const std::exception& fault) {
    report(number, event, fault.what());
    // The rig fails a test for error lines left in it. The fault has been reported, so those that
    // came with it are dropped.
    rig.error_lines.clear();
  }
  // Also reached after a fault, so the picture shows the screen where the outing ended.
  if (is_traced) rig.host().save_screenshot(support::binary_dir() / "monkey.png");
  return player.seen;
}

}  // namespace whole_game
