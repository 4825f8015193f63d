// playtest --levels 1-200 --runs 200
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "levels/level_file.hpp"
#include "playtest/playtest.hpp"
#include "run_program.hpp"

namespace {

struct options {
  std::string levels = "1-200";
  int runs = 200;
  int series = 1;
  std::optional<int> moves;
  // hardware_concurrency may return 0 when the number is unknown, and without a worker no job
  // would run.
  unsigned threads = std::max(std::thread::hardware_concurrency(), 1U);
  std::filesystem::path resources = TESSARUNE_LEVEL_RESOURCES;
};

/// One job for each level. All files are read here, so that a bad one stops the run before it starts.
std::vector<std::packaged_task<std::string()>> plan_jobs(const options& chosen) {
  const game::star_table stars = tools::read_star_table(chosen.resources);
  std::vector<std::packaged_task<std::string()>> jobs;
  for (const int number : tools::parse_level_list(chosen.levels)) {
    game::gamecore_params level{.level_data = tools::read_level(chosen.resources, number),
                                .level = number,
                                .thresholds = stars.of_level(number)};
    // Must come before the job is made, because the job copies the level.
    if (chosen.moves) level.level_data.moves_limited = *chosen.moves;
    // A job owns its level but refers to the options, which therefore have to live until the last
    // job is done.
    jobs.emplace_back(
        [level, &chosen] { return to_json_line(tools::test_level(level, chosen.runs, chosen.series)); });
  }
  return jobs;
}

// Workers take jobs as they become free, while the lines are printed in the order of the level
// list.
void run(const options& chosen) {
  auto jobs = plan_jobs(chosen);
  std::vector<std::future<std::string>> lines;
  lines.reserve(jobs.size());
  // Taken before a worker starts, and in the order of the jobs, so that line and job share an
  // index.
  for (auto& job : jobs) lines.push_back(job.get_future());

  std::atomic<std::size_t> next = 0;
  // Declared after jobs and next, so the threads are joined before either is destroyed, even if an
  // exception leaves this function.
  std::vector<std::jthread> workers(chosen.threads);
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic increment gives an index to one worker alone. With 3 jobs and 2 workers they
      // draw 0, 1 and 2, then 3 and 4, which are past the end and stop them.
      for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    });
  }
  // Waits for this level's result and rethrows what its job threw. Flushing shows finished levels
  // during a long run.
  for (auto& line : lines) std::cout << line.get() << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays levels with a careful and a random player and prints one line of JSON for each.",
               "playtest");
  // Affects options added after it, so it has to stay ahead of them.
  app.option_defaults()->always_capture_default();
  options chosen;
  app.add_option("--levels", chosen.levels, "The levels, such as 1-20,45");
  app.add_option("--runs", chosen.runs, "Games for each level and player")->check(CLI::PositiveNumber);
  app.add_option("--seed", chosen.series, "Another number plays other games");
  app.add_option("--moves", chosen.moves, "Allow this many moves instead of the level's")
      ->check(CLI::PositiveNumber);
  app.add_option("--threads", chosen.threads, "Levels played at once")->check(CLI::PositiveNumber);
  app.add_option("--resources", chosen.resources, "The folder that holds level/ and dat/");

  return tools::run_program(app, argc, argv, [&] { run(chosen); });
}
