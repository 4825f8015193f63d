/*
 * Sets up an engine from a level, a seed and a luck value, then feeds it actions from a stream and
 * prints its state as JSON lines. The opening board settles before the first action is read. Each
 * action prints the engine's record of it, if there is one, and then one line for each record that
 * the following checks produce. A "settled" line with the current hint closes the round unless the
 * level has ended.
 */
#include "replay/replay.hpp"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/model/cls_m3_gamecore.hpp"

namespace tools {
namespace {

using game::cell;

class replayer {
public:
  replayer(game::cls_m3_gamecore& engine, std::ostream& out) : engine_(engine), out_(out) {}

  void start() {
    print("start");
    settle();
  }

  /// False when the line is not an action.
  bool carry_out(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    // A blank line counts as carried out and prints nothing.
    if (!(words >> verb)) return true;

    cell from;
    cell to;
    if (verb == "move" || verb == "arrow") words >> from.x >> from.y;
    if (verb == "move") words >> to.x >> to.y;
    // Rejects missing or malformed coordinates as well as surplus words: "move 1 2 3" and
    // "lightall 5" both fail before the engine is touched.
    if (std::string rest; !words || words >> rest) return false;

    if (verb == "move") {
      report(engine_.move(from, to));
    } else if (verb == "arrow") {
      report(engine_.use_item(game::item::arrow, from));
    } else if (verb == "lightall") {
      report(engine_.use_item(game::item::lightall));
    } else if (verb == "moremoves") {
      report(engine_.use_item(game::item::moremoves));
    } else {
      return false;
    }
    return true;
  }

private:
  void report(bool accepted) {
    // The action's own record must be printed before settle() runs checks, which produce further
    // records.
    if (const game::ani_record* record = engine_.get_ani_data()) print(record->action());
    if (accepted) {
      settle();
    } else {
      print_settled();
    }
  }

  void settle() {
    while (engine_.need_check()) {
      engine_.check(true);
      const game::ani_record* record = engine_.get_ani_data();
      if (record == nullptr) continue;
      print(record->action());
      // These two records end the round without a "settled" line, so a reader must accept them as
      // the end of an action's output too.
      if (record->is<game::outofmoves_record>() || record->is<game::level_success_final_record>()) return;
    }
    print_settled();
  }

  void print_settled() const {
    const auto& hint = engine_.hint_data();
    print("settled",
          hint ? fmt::format(R"(,"hint":[{},{},{},{}])", hint->from.x, hint->from.y, hint->to.x, hint->to.y)
               : R"(,"hint":null)");
  }

  void print(std::string_view action, std::string_view more_fields = {}) const {
    std::vector<std::string> collections;
    for (const auto& [code, amount] : engine_.collections()) {
      collections.push_back(fmt::format(R"("{}":{})", code, amount));
    }
    const bool is_final = action == game::level_success_final_record::action;
    out_ << fmt::format(
        R"({{"action":"{}","board":[{}],"moves":{},"collections":{{{}}},"meter":{},"status":{},"score":{}{}}})"
        "\n",
        action, fmt::join(engine_.map().get_map_data(), ","), engine_.moves(), fmt::join(collections, ","),
        engine_.star_count(), static_cast<int>(engine_.level_status()),
        engine_.get_levelstars_and_score(is_final).score, more_fields);
  }

  game::cls_m3_gamecore& engine_;
  std::ostream& out_;
};

}  // namespace

void replay(replay_setup setup, std::istream& actions, std::ostream& out) {
  quorvane::mod_random random(setup.seed);
  random.randomseed(setup.seed);
  game::cls_m3_gamecore engine({.level_data = std::move(setup.level), .level = setup.number}, random);
  // Must precede start(), which already lets the board settle.
  engine.set_fortune(setup.luck);

  replayer player(engine, out);
  player.start();
  std::string line;
  // Flushed before each read, so that another program can choose its next action from what it has seen.
  for (int number = 1; out.flush() && std::getline(actions, line); ++number) {
    // Blank lines are numbered too, so the message names the true line of the input.
    if (!player.carry_out(line)) {
      throw std::runtime_error(fmt::format("line {}: not an action: {}", number, line));
    }
  }
}

}  // namespace tools
