/*
 * Carries out a script on the driver and the host, one line at a time. run_script wraps a line in
 * a call, run_line looks its first word up in the commands table, and the command found reads its
 * arguments from the call's stream. What a command leaves unread is an error. The help text comes
 * from the same table, so a new command needs one entry there.
 */
#include "drive/script.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/screen_check.hpp"

namespace tools {
namespace {

/// One line of a script as it is carried out: its arguments, and what they act on.
struct call {
  platform::headless& host;
  driver& player;
  std::ostream& out;
  std::istringstream arguments;

  // Blanks are skipped first, so spaces at the end of a line do not pass for an argument.
  bool has_more() { return !(arguments >> std::ws).eof(); }

  template <class Value>
  Value next() {
    // Reads as much as fits the type: "wait 3.5" takes 3 and leaves ".5", which run_line then
    // rejects as one argument too many.
    Value value{};
    if (!(arguments >> value)) throw std::runtime_error("an argument is missing or of the wrong kind");
    return value;
  }
  std::string word() { return next<std::string>(); }
  // Braces evaluate from left to right, so the column is sure to be read before the row.
  // Parentheses of a function call would not promise that.
  game::cell cell() { return {next<int>(), next<int>()}; }
  platform::point point() { return {next<float>(), next<float>()}; }
};

void report(call& line, level_state state) {
  // The state's number picks the word, so the order here must follow the values of level_state.
  constexpr std::array names{"turn", "aiming", "tutorial", "out of moves", "won"};
  line.out << names.at(static_cast<std::size_t>(state)) << '\n';
}

player chosen_player(call& line) {
  const std::string name = line.has_more() ? line.word() : "careful";
  if (name != "careful" && name != "random") {
    throw std::runtime_error(R"(the player is "careful" or "random")");
  }
  return name == "careful" ? careful_player : random_player;
}

void swipe(call& line) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and the two cells could change places.
  const game::cell from = line.cell();
  line.player.swipe(from, line.cell());
}

void drag(call& line) {
  const platform::point from = line.point();
  line.host.drag(from, line.point());
}

// The comparison is valid for a still board alone, hence the wait. All faults go into one message,
// since the exception ends the script.
void check(call& line) {
  line.player.wait_for_stillness();
  const auto faults = screen_faults(line.player.scene());
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
}

void screenshot(call& line) {
  // The name is a single word, so a path with a space in it does not work.
  const std::string file = line.word();
  if (!line.host.save_screenshot(file)) throw std::runtime_error("cannot write " + file);
}

struct command {
  std::string_view name;
  std::string_view arguments;
  // A plain function pointer, so the lambdas in the table cannot capture; what they need comes in
  // the call.
  void (*run)(call&);
};

// The second column is for the help text alone. Nothing compares it with what a command reads, so
// keep the two in step by hand.
constexpr auto commands = std::to_array<command>({
    {"wait", "MS", [](call& c) { c.player.wait(platform::milliseconds{c.next<int>()}); }},
    {"scene", "NAME", [](call& c) { c.player.wait_for_scene(c.word()); }},
    {"popup", "NAME", [](call& c) { c.player.wait_for_popup(c.word()); }},
    {"turn", "", [](call& c) { report(c, c.player.wait_for_turn()); }},
    {"tap", "ID", [](call& c) { c.player.tap(c.word()); }},
    {"touch", "X Y", [](call& c) { c.player.tap(c.point()); }},
    {"drag", "X1 Y1 X2 Y2", drag},
    {"type", "WORD", [](call& c) { c.host.runtime().type(c.word()); }},
    {"back", "", [](call& c) { c.player.back(); }},
    {"suspend", "", [](call& c) { c.host.suspend(); }},
    {"resume", "", [](call& c) { c.host.resume(); }},
    {"reach", "LEVEL", [](call& c) { c.player.reach_level(c.next<int>()); }},
    {"level", "LEVEL", [](call& c) { c.player.start_level(c.next<int>()); }},
    {"swipe", "COL1 ROW1 COL2 ROW2", swipe},
    {"cell", "COL ROW", [](call& c) { c.player.tap_cell(c.cell()); }},
    {"move", "[careful|random]", [](call& c) { c.player.take_turn(chosen_player(c)); }},
    {"play", "[careful|random]", [](call& c) { report(c, c.player.play_level(chosen_player(c))); }},
    {"check", "", check},
    {"where", "", [](call& c) { c.out << c.player.scene_name() << ' ' << c.player.top_popup() << '\n'; }},
    {"text", "ID", [](call& c) { c.out << c.player.text_of(c.word()) << '\n'; }},
    {"screenshot", "FILE", screenshot},
});

void run_line(call& line) {
  // Blank lines and lines that hold just a comment end here.
  if (!line.has_more()) return;
  const std::string name = line.word();
  const auto* found = std::ranges::find(commands, name, &command::name);
  if (found == commands.end()) throw std::runtime_error("unknown command");
  found->run(line);
  // Found out after the command has run, so its effect has already taken place.
  if (line.has_more()) throw std::runtime_error("too many arguments");
}

}  // namespace

void run_script(platform::headless& host, driver& player, std::istream& script, std::ostream& out) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    // Drops a comment from the first # on, even inside a word. Without one, find gives npos and
    // the whole line is kept.
    call line{host, player, out, std::istringstream(text.substr(0, text.find('#')))};
    try {
      run_line(line);
    } catch (const std::runtime_error& error) {
      // Adds the line number, counted from 1, and the uncut text. Exceptions of other kinds pass
      // through without them.
      throw std::runtime_error(fmt::format(R"(line {}, "{}": {})", number, text, error.what()));
    }
  }
}

std::string script_help() {
  std::string help = "Commands on standard input, one a line:\n";
  for (const command& each : commands) help += fmt::format("  {} {}\n", each.name, each.arguments);
  return help;
}

}  // namespace tools
