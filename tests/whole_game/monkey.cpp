/*
 * Turns a seeded dice into a stream of events for the game. Each call of act draws a habit by
 * weight, follows it, lets some frames pass and returns words for what was done; a habit that
 * returns nothing leads to another draw. The temper decides which of two columns of weights
 * applies. Touches share finger_, the last place touched, which later taps, moves and let_go start
 * from. A run repeats from its seed only while the draws keep their order, so an added draw
 * changes everything after it.
 */
#include "whole_game/monkey.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "whole_game/sights.hpp"

namespace whole_game {
namespace {

using namespace std::chrono_literals;
using platform::point;
using platform::touch_phase;

// One event in 80 turns the temper, so a spell lasts 80 events on average.
constexpr int events_per_temper = 80;
/// A slow device's frame: fewer of them make the same time.
constexpr auto long_frame = 150ms;

std::string words_for(point at) {
  return fmt::format("{:.0f} {:.0f}", at.x, at.y);
}

}  // namespace

// A method to follow and its weight in each temper. A weight of 0 keeps the habit from being drawn
// in that temper.
struct monkey::habit {
  std::string (monkey::*follow)();
  int when_wild;
  int when_keen;
};

// Moves in a level draw from player_random_, apart from the dice, though both start from the same
// seed.
monkey::monkey(support::game_rig& rig, fickle_world& world, std::uint64_t seed)
    : rig_(rig), world_(world), dice_(seed), player_random_(static_cast<int>(seed)) {
  watch_screens();
}

void monkey::watch_screens() {
  // The scene already open made its announcement before anyone listened, so it is noted by hand.
  seen.insert(rig_->scene_name());
  const auto note = [this](const platform::scene& screen) { seen.insert(screen.sceneName); };
  rig_.runtime().scenes.changed.connect(life_, note);
  rig_.game().popups.shown.connect(life_, note);
}

// The weights add up to 2401 when wild and 4104 when keen. Playing the level thus takes about 8
// events in 100 when wild and 73 when keen.
const monkey::habit& monkey::choose_habit() {
  static constexpr habit habits[] = {
      {&monkey::tap_control, 760, 300},   {&monkey::tap_again, 160, 20},   {&monkey::tap_anywhere, 240, 20},
      {&monkey::swipe_anywhere, 200, 20}, {&monkey::move_finger, 200, 10}, {&monkey::turn_wheel, 20, 2},
      {&monkey::play, 200, 3000},         {&monkey::press_back, 100, 10},  {&monkey::type_command, 400, 400},
      {&monkey::leave_and_return, 30, 5}, {&monkey::jump_clock, 10, 2},    {&monkey::restart, 1, 0},
      {&monkey::change_network, 20, 5},   {&monkey::stir_world, 40, 10},   {&monkey::press_on, 20, 300},
  };
  const auto weight = [this](const habit& each) { return is_keen_ ? each.when_keen : each.when_wild; };
  int total = 0;
  for (const habit& each : habits) total += weight(each);

  const habit* chosen = habits;
  // Walks down the table, taking off weights until nothing is left. When wild, 760 ends at
  // tap_control, while 761 leaves 1 and ends at tap_again. The draw is never above the total, so
  // the walk stops inside the table, and a weight of 0 is passed over.
  for (int left = dice_.between(1, total); (left -= weight(*chosen)) > 0;) ++chosen;
  return *chosen;
}

std::string monkey::act() {
  if (dice_.one_in(events_per_temper)) is_keen_ = !is_keen_;
  std::string deed;
  // A game that has asked to close gets no more input; starting it again is the event.
  if (rig_.runtime().exit_requested()) deed = restart();
  while (deed.empty()) deed = (this->*choose_habit().follow)();
  linger();
  return deed;
}

// A wild monkey mostly waits two frames at most, or none, so that events fall close together. A
// keen one, and a wild one at one event in six, lets up to six long frames go by, 900 ms.
void monkey::linger() {
  if (!is_keen_ && !dice_.one_in(6)) {
    rig_->wait(platform::headless::frame_time * dice_.between(0, 2));
    return;
  }
  for (int frames = dice_.between(1, 6); frames > 0; --frames) {
    rig_.host().clock().advance(long_frame);
    rig_.runtime().run_frame();
  }
  if (dice_.one_in(8)) {
    // The list is thrown away; painting is done only so that its code runs in the state reached.
    platform::draw_list triangles;
    rig_.stage().paint(triangles, {640, 1136});
  }
}

// The touch is cancelled rather than ended, so that letting go does not count as a press. If the
// game has asked to close it is started again, and the caller finds it running.
void monkey::let_go() {
  rig_.runtime().touch(touch_phase::cancelled, finger_);
  if (rig_.runtime().exit_requested()) restart();
}

// Touches

point monkey::anywhere() {
  const platform::size screen = rig_.stage().content_size();
  return {static_cast<float>(dice_.between(0, static_cast<int>(screen.width) - 1)),
          static_cast<float>(dice_.between(0, static_cast<int>(screen.height) - 1))};
}

std::string monkey::tap(point at) {
  finger_ = at;
  rig_.host().tap(at);
  return "touch " + words_for(at);
}

// Tries the controls in random order and taps the first that qualifies, or returns nothing if none
// does.
std::string monkey::tap_control() {
  auto controls = controls_below(rig_.stage().top());
  // Shuffles in place. The size becomes an int before 1 is taken off, so an empty list gives -1
  // and no round instead of wrapping round.
  for (int last = static_cast<int>(controls.size()) - 1; last > 0; --last) {
    std::swap(controls[last], controls[dice_.between(0, last)]);
  }
  // Curiosity leads to the rare screens.
  if (dice_.one_in(2)) {
    // Sorted by how often each id was tapped, fewest first. Equal counts keep the order they were
    // put in, so the shuffle still decides between them: with counts 3, 0 and 0, the two untouched
    // ones lead in shuffled order.
    std::multimap<int, platform::display_object*> by_taps;
    for (platform::display_object* control : controls) by_taps.emplace(taps_by_id_[control->id], control);
    std::ranges::transform(by_taps, controls.begin(), [](const auto& each) { return each.second; });
  }
  // One that is covered now and then: nothing must get through to it.
  const bool may_be_covered = dice_.one_in(10);

  for (platform::display_object* control : controls) {
    const point middle = control->content_bounds().center();
    if (!rig_.stage().content_rect().contains(middle)) continue;
    if (!may_be_covered && !free_spot_of(*control)) continue;
    // A copy, because the tap may close the screen and take the control with it before the id is
    // added to the words.
    const std::string id = control->id;
    ++taps_by_id_[id];
    return tap(middle) + " # " + id;
  }
  return {};
}

std::string monkey::tap_again() {
  return tap(finger_);
}

std::string monkey::swipe_anywhere() {
  constexpr float cell = 78;
  const point from = anywhere();
  finger_ =
      dice_.one_in(2) ? anywhere() : from + dice_.pick<point>({{cell, 0}, {-cell, 0}, {0, cell}, {0, -cell}});
  // Keeps the true end of the swipe before finger_ is put right. From x 10, one cell to the left
  // ends at -68; the drag goes there, but finger_ returns to 10.
  const point to = finger_;
  // A swipe may leave the screen, but no touch begins off it.
  if (!rig_.stage().content_rect().contains(to)) finger_ = from;
  rig_.host().drag(from, to, dice_.between(1, 3));
  return fmt::format("drag {} {}", words_for(from), words_for(to));
}

/// A touch in pieces, so that other events fall in the middle of it.
std::string monkey::move_finger() {
  // The stage is asked each time, since other habits use the finger between the pieces of this
  // touch.
  const bool is_down = rig_.stage().touches().is_down();
  if (dice_.one_in(3)) finger_ = anywhere();
  const touch_phase phase =
      is_down ? dice_.pick({touch_phase::moved, touch_phase::ended}) : touch_phase::began;
  rig_.runtime().touch(phase, finger_);
  return fmt::format("finger {} {}",
                     !is_down                      ? "down"
                     : phase == touch_phase::moved ? "to"
                                                   : "up",
                     words_for(finger_));
}

std::string monkey::turn_wheel() {
  const int notches = dice_.between(-8, 8);
  rig_.runtime().wheel(anywhere(), static_cast<float>(notches));
  return fmt::format("wheel {}", notches);
}

/// The button that leads on towards the next level, or to the popup that is hardest to come by.
std::string monkey::press_on() {
  // In order of preference: the first that is there and has a free spot is pressed, and the trail
  // is tried only after all three.
  const quorvane::tui_node buttons[] = {rig_->find("btn_fb_quit"), rig_->find("btn_next"),
                                        rig_->find("btn_play")};
  for (const quorvane::tui_node& button : buttons) {
    if (const auto spot = button ? free_spot_of(*button) : std::nullopt) return tap(*spot) + " # onward";
  }
  // With a popup on top, the trail does not count as shown. Without a trail the button below stays
  // an empty node, and the habit gives up.
  const app::level_trail* trail = rig_->top_popup().empty() ? shown_trail(rig_) : nullptr;
  const auto level = trail ? trail->button(app::find_frontier(rig_.game().levels)) : quorvane::tui_node();
  if (!level || !rig_.stage().content_rect().contains(level->local_to_content({}))) return {};
  return tap(level->local_to_content({})) + " # the next level";
}

/// What the level asks for; while it is busy, a swipe that must not count.
std::string monkey::play() {
  const game::cls_game* level = shown_level(rig_);
  // A popup or an alert lies over the level, so a move now would not reach it.
  if (!level || rig_.game().popups.popupCount() > 0 || rig_.runtime().dialogs.current_alert()) return {};
  if (level->is_tutorialing()) {
    if (!level->tutorial()->shown_step()) return {};
    answer_tutorial(rig_);
    return "tutorial step";
  }
  if (level->view().is_arrow_armed()) {
    // An armed arrow wants a target cell, so one is tapped in place of a swipe.
    rig_->tap_cell(dice_.pick(arrow_targets(level->engine())));
    return "arrow";
  }
  if (level->isBusy()) return swipe_anywhere();

  const game::cell_swap swap = tools::random_player(level->engine(), player_random_);
  rig_->swipe(swap.from, swap.to);
  return fmt::format("swipe {} {} {} {}", swap.from.x, swap.from.y, swap.to.x, swap.to.y);
}

// Keys

std::string monkey::press_back() {
  rig_->back();
  return "back";
}

std::string monkey::type_command() {
  if (!rig_.stage().keyboard_focus()) return {};
  // Besides commands there are bytes that are not valid UTF-8, format signs and a letter outside
  // ASCII, to try the text handling.
  const std::string word =
      dice_.pick({"allclear", "showcon", "showsc", "showsl", "showinv", "showfbuid", "fpsdebug", "did",
                  "lrf-5", "unlock-30", "ntt-1", "level7", "\xff\xc3", "%s{}", "überall"});
  rig_.runtime().type(word);
  rig_.host().press(dice_.one_in(4) ? platform::key::backspace : platform::key::enter);
  return "type " + word;
}

// The device and the world

std::string monkey::leave_and_return() {
  const std::chrono::seconds away{dice_.pick({0, 1, 30, 200, 4000, 100'000})};
  rig_.host().suspend();
  // The time passes while the game is suspended, up to 100,000 s, more than a day. The link, if
  // any, also arrives before the game resumes.
  rig_->wait(away);
  if (dice_.one_in(10)) {
    rig_.runtime().notify({platform::system_event_type::open, "fb77://authorize#target_url=x"});
  }
  rig_.host().resume();
  return fmt::format("away for {} s", away.count());
}

std::string monkey::jump_clock() {
  // From 5 s to about 463 days, forwards or back. The offsets below span those in use on Earth,
  // -12 to +14 hours.
  const std::chrono::seconds jump{dice_.pick({-1, 1}) * dice_.pick({5, 700, 90'000, 40'000'000})};
  rig_.host().clock().jump(jump);
  if (dice_.one_in(4)) rig_.host().clock().set_utc_offset(std::chrono::hours{dice_.between(-12, 14)});
  return fmt::format("calendar moves by {} s", jump.count());
}

std::string monkey::restart() {
  rig_.restart(std::chrono::seconds{dice_.pick({1, 1000, 200'000})});
  // The listeners were connected to the game as it was before the restart, so they are connected
  // anew.
  watch_screens();
  return "restart";
}

std::string monkey::change_network() {
  world_.change_mood();
  return "the network changes";
}

std::string monkey::stir_world() {
  // Of the habits only this one calls catch_up, so a video or a held answer may stay open through
  // many other events.
  dice_.one_in(2) ? world_.stir() : world_.catch_up();
  return "word from outside";
}

}  // namespace whole_game
