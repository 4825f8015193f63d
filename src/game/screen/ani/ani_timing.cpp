/*
 * Picks one of two constant timing sets by game type; both have static storage, so the returned
 * reference stays valid, and fields that tarnwhistle does not name keep the struct's defaults.
 */
#include "game/screen/ani/ani_timing.hpp"

namespace game {

const ani_timing& timing_of(std::string_view gametype) {
  using namespace std::chrono_literals;
  static constexpr ani_timing gloamfinch;
  static constexpr ani_timing tarnwhistle{.collect_fly_time = 400ms,
                                          .collect_follow_time = 100ms,
                                          .net_break_time = 600ms,
                                          .weed_restore_time = 667ms,
                                          .things_travel = true};
  return gametype == "tarnwhistle" ? tarnwhistle : gloamfinch;
}

}  // namespace game
