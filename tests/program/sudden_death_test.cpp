// The game is killed again and again while it wins levels, and each time starts anew on what it left behind.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include "game_support/game_rig.hpp"
#include "program/child_process.hpp"
#include "support/effort.hpp"

namespace {

constexpr int series_count = 4;
constexpr int killed = 128 + SIGKILL;
/// About two wins after the start.
constexpr int latest_frame = 1200;

constexpr platform::milliseconds stars_time{2400};
constexpr int level_count = 200;
constexpr std::string_view easy_level = R"({"rows": 4, "cols": 4, "element_types": [11, 12, 13],
    "layout_map": [[1000002, 1000002, 1000002, 1000002], [2, 2, 2, 2], [2, 2, 2, 2], [2, 2, 2, 2]],
    "moves_limited": 8, "challenge": [{"element": 11, "count": 1}]})";

int kills_in_a_series() {
  return support::is_full_run() ? 200 / series_count : 3;
}

/// In memory that the test shares with its children, where a kill cannot lose it.
struct tally {
  int levels_won = 0;
  int torn_writes = 0;
};
tally* shared_tally = nullptr;

/// When a run's end is set going, and how it comes.
struct fate {
  /// 0 is before the start. Without a frame, it is as the next win is being booked.
  std::optional<int> frame;
  /// The next file to grow beyond this many bytes is cut off there, with the process...
  std::optional<rlim_t> tear_at;
  /// ...or else the process is killed so much later, whatever it is doing.
  long nanoseconds = 1;

  static fate draw(std::mt19937& random) {
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    fate drawn{.nanoseconds = 1 + below(5'000'000)};
    if (below(3) != 0) drawn.frame = below(8) == 0 ? 0 : below(latest_frame);
    // Small limits catch any save, large ones wait for that of the levels.
    if (below(2) == 0) drawn.tear_at = below(below(2) == 0 ? 100 : 5000);
    return drawn;
  }

  void set_going() const {
    if (tear_at) {
      std::signal(SIGXFSZ, [](int) {
        ++shared_tally->torn_writes;
        std::raise(SIGKILL);
      });
      const rlimit limit{*tear_at, *tear_at};
      setrlimit(RLIMIT_FSIZE, &limit);
      return;
    }
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    const itimerspec once{.it_value = {.tv_nsec = nanoseconds}};
    timer_settime(timer, 0, &once, nullptr);
  }
};

class sudden_death : public testing::TestWithParam<int> {
protected:
  sudden_death() {
    void* page = mmap(nullptr, sizeof(tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    shared_tally = std::construct_at(static_cast<tally*>(page));
    for (int level = 1; level <= level_count; ++level) {
      rig_.override_resource(fmt::format("level/level_{}.jsn", level), easy_level);
      rig_.override_resource(fmt::format("tutorial/tutorial_{}.jsn", level), "null");
    }
  }
  ~sudden_death() override { munmap(shared_tally, sizeof(tally)); }

  // These run in a child, on its copy of the rig: only the files are common to all.

  void start_and_check() {
    rig_.start();
    for (int level = 1; level <= shared_tally->levels_won; ++level) {
      if (rig_.game().levels.get_level_star_count(level) == 0 ||
          rig_.game().levels.get_level_locked(level + 1)) {
        throw std::runtime_error(fmt::format("the win of level {} is lost", level));
      }
    }
    watch_for_wins();
  }

  /// A level counts as won from the frame in which the game holds it so, or tells the player.
  void watch_for_wins() {
    rig_.stage().enter_frame.connect(life_, [this](auto) {
      const app::context& game = rig_.game();
      if (game.levels.get_level_clear(playing_) || game.popups.getScene(app::popup_name::level_clear)) {
        shared_tally->levels_won = std::max(shared_tally->levels_won, playing_);
      }
    });
  }

  void win_next_level() {
    playing_ = shared_tally->levels_won + 1;
    rig_->start_level(playing_);
    if (rig_->play_level() != tools::level_state::won) throw std::runtime_error("an easy level was lost");
    rig_->wait(stars_time);
    rig_->tap("btn_next");
    rig_->wait_for_scene(app::scene_name::map);
    rig_->wait_for_popup(app::popup_name::level_start);
    rig_->back();
    rig_->wait_for_no_popup();
  }

  void play_until(const fate& end) {
    if (end.frame == 0) end.set_going();
    start_and_check();
    int frame = 0;
    rig_.stage().enter_frame.connect(life_, [&](auto) {
      if (++frame == end.frame) end.set_going();
    });
    if (!end.frame) rig_.game().levels.level_completed.connect(life_, [&](int, int) { end.set_going(); });
    rig_->wait_for_scene(app::scene_name::map);
    while (true) win_next_level();
  }

  /// Runs the work in a child.
  void expect_end(int status, const std::function<void()>& work) {
    const auto result = support::child_process(work).wait();
    EXPECT_EQ(result.status, status) << result.err;
    EXPECT_EQ(rig_.runtime().files.read("error.log", platform::folder::documents), std::nullopt);
  }

  support::game_rig rig_{{.start = false}};
  int playing_ = 1;
  platform::lifetime life_;
};

INSTANTIATE_TEST_SUITE_P(series, sudden_death, testing::Range(0, series_count));

TEST_P(sudden_death, loses_no_cleared_level_and_the_game_starts_again) {
  expect_end(killed, [this] {
    start_and_check();
    win_next_level();
    std::raise(SIGKILL);
  });
  ASSERT_EQ(shared_tally->levels_won, 1);

  std::mt19937 random(GetParam());
  for (int kill = 1; kill <= kills_in_a_series() && !HasFailure(); ++kill) {
    const fate end = fate::draw(random);
    SCOPED_TRACE(fmt::format("kill {}", kill));
    expect_end(killed, [&] { play_until(end); });
  }

  expect_end(0, [this] {
    start_and_check();
    rig_->wait_for_scene(app::scene_name::map);
  });
  fmt::print("{} kills, {} of them inside a write; {} levels won\n", kills_in_a_series(),
             shared_tally->torn_writes, shared_tally->levels_won);
}

}  // namespace
