/*
 * Runs the developers' commands. A typed word is compared with a table of whole words, then with a
 * table of prefixes that are followed by a number. The matching function changes a module or a
 * flag through the context, and most of them confirm it with an alert.
 */
#include "console_commands.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "map/scn_map.hpp"
#include "quorvane/core/text_utils.hpp"

namespace app {
namespace {

using quorvane::number_text;

void tell(const context& game, std::string_view title, std::string message) {
  game.core.alerts.showAlert({std::string(title), std::move(message), {"OK"}});
}

/// Rounded up, and held to some thirty years.
std::int64_t whole_seconds(double seconds) {
  // Clamping comes before the cast, so the result fits: 0.2 gives 1, -5 gives 0, and anything huge
  // gives a billion.
  return static_cast<std::int64_t>(std::ceil(std::clamp(seconds, 0.0, 1e9)));
}

// Plain words

void unlock_all(const context& game, std::string_view word) {
  tell(game, word, "all stages clear!");
  game.levels.set_all_unlock();
  // The cast gives null unless the map is the current scene; an open map has to be told, as it is
  // already on the screen.
  if (auto* map = dynamic_cast<scn_map*>(game.runtime.scenes.current())) map->backdoor_unlock_all_levels();
}

void show_congratulations(const context& game, std::string_view /*word*/) {
  tell(game, "Show Congratulations", "show congratulations when finish one level");
  game.shell.show_congratulation = true;
}

void show_level(const context& game, std::string_view word) {
  tell(game, word, "show whitch level you used now");
  game.shell.show_whitch_level = true;
}

void show_star_count(const context& game, std::string_view word) {
  tell(game, word, "show star count in game scene.");
  game.info.config.game__show_star_count = true;
}

void show_invite(const context& game, std::string_view /*word*/) {
  game.facebook.show_invite_dialog();
}

void show_send_lives(const context& game, std::string_view /*word*/) {
  tell(game, "Show Send Lives", "show send lives");
  game.shell.show_popup(popup_name::send_lives);
}

void show_user_id(const context& game, std::string_view word) {
  const auto& me = game.facebook.me();
  tell(game, word,
       me ? fmt::format(" your facebook user id is {} .", me->id) : "you are not connect to facebook.");
}

// The word is passed on to the function because two words may share one, as "allclear" and
// "clearall" do, and the alert is titled with the one that was typed.
struct plain_command {
  std::string_view word;
  void (*run)(const context& game, std::string_view word);
};

constexpr plain_command plain_commands[] = {
    {"allclear", unlock_all},    {"clearall", unlock_all},    {"showcon", show_congratulations},
    {"showlv", show_level},      {"showsc", show_star_count}, {"showinv", show_invite},
    {"showsl", show_send_lives}, {"showfbuid", show_user_id},
};

// Words with a number

// Both periods count whole seconds, so the alerts name the rounded value that was set.

void set_refill_time(const context& game, double wanted) {
  const std::int64_t seconds = whole_seconds(wanted);
  // The result says whether the period was accepted, and the alert depends on it. A negative
  // number arrives here as 0.
  const bool taken = game.lives.backdoor_set_lives_refilltime(seconds);
  tell(game, "Lives ReFill",
       taken ? fmt::format("set lives refill time to {} seconds.", seconds)
             : "the refill time must be more than 0 seconds.");
}

void set_reminder_day(const context& game, double wanted) {
  const std::int64_t seconds = whole_seconds(wanted);
  tell(game, "Notification Test Time", fmt::format("Use {} second(s) instead of a day.", seconds));
  game.notifications.backdoor_notification_time(seconds);
}

void unlock_up_to(const context& game, double wanted) {
  // Held to the number of levels and rounded down: with 200 levels, 12.7 unlocks 1 to 12 and 500
  // unlocks all 200. Below 1 the loop does not run.
  const double last = std::floor(std::min<double>(wanted, game.levels.get_total_level_count()));
  tell(game, "unlock levels", fmt::format("1~{} unlocked.", number_text(last)));
  for (int level = 1; level <= last; ++level) game.levels.set_level_unlock(level);
}

struct numbered_command {
  std::string_view prefix;
  void (*run)(const context& game, double number);
};

constexpr numbered_command numbered_commands[] = {
    {"lrf", set_refill_time},
    {"ntt", set_reminder_day},
    {"unlock", unlock_up_to},
};

// Reads the piece after the first separator: "lrf_30" gives 30. A word with no separator, or with
// a piece that is not a number, gives nothing.
std::optional<double> number_in(const context& game, std::string_view word) {
  // The simulator's keyboard has no underscore.
  const auto pieces = quorvane::split(game.core.flags.simulator ? "-" : "_", word);
  return pieces.size() > 1 ? quorvane::parse_number(pieces[1]) : std::nullopt;
}

}  // namespace

// Both tables are always searched. No plain word begins with one of the prefixes, so a word runs
// at most one command; keep that true when adding one. An unknown word does nothing.
void run_console_command(const context& game, std::string_view word) {
  for (const auto& command : plain_commands) {
    if (word == command.word) command.run(game, word);
  }
  for (const auto& command : numbered_commands) {
    // Only the beginning is compared, so the number can follow. A bare "unlock" matches too, but
    // is dropped on the next line for want of a number.
    if (!word.starts_with(command.prefix)) continue;
    if (const auto number = number_in(game, word)) command.run(game, *number);
  }
}

}  // namespace app
