// The entry points of libFuzzer, which leaves options with two dashes to us:
//   fuzzer --target=NAME [--words=FILE] [libFuzzer's options] [corpus folder, or inputs to repeat]
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

#include "fuzz/fuzzer/json_mutator.hpp"
#include "fuzz/targets/target.hpp"

namespace {

/// One mutation in so many changes bytes, for the sake of the syntax errors.
constexpr unsigned byte_mutation_period = 16;

// Null until LLVMFuzzerInitialize has run, which libFuzzer does before the first input.
fuzz::target_function chosen_target = nullptr;
// Starts with one word because json_mutator needs at least one. The mutator keeps a reference to
// this list, not a copy.
std::vector<std::string> words{"id"};

// Gives what follows the prefix in the first argument that has it, or an empty text when none
// does.
std::string option(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
  }
  return {};
}

// A view of libFuzzer's buffer without a terminating zero, good only during the call.
std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  const std::span arguments(*argv, static_cast<std::size_t>(*argc));
  const auto found = std::ranges::find(fuzz::targets(), option(arguments, "--target="), &fuzz::target::name);
  if (found == fuzz::targets().end()) {
    fmt::print(stderr, "fuzzer: give --target= with one of:\n");
    for (const fuzz::target& each : fuzz::targets()) fmt::print(stderr, "  {}\n", each.name);
    std::exit(EXIT_FAILURE);
  }
  chosen_target = found->run;

  // Words are separated by white space. Without the option no file opens, and the list stays as it
  // was.
  std::ifstream word_file(option(arguments, "--words="));
  words.insert(words.end(), std::istream_iterator<std::string>(word_file), {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing is caught here, so an exception that leaves the target ends the process and libFuzzer
  // reports the input.
  chosen_target(as_text(data, size));
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  if (seed % byte_mutation_period != 0) {
    if (const auto changed = fuzz::json_mutator(words, seed).mutate(as_text(data, size))) {
      // Cutting the text to fit would break its syntax, so a result that is too long is dropped
      // and the input stays unchanged.
      if (changed->size() > max_size) return size;
      std::ranges::copy(*changed, data);
      return changed->size();
    }
  }
  // Reached by one seed in sixteen, and by each input that is not JSON.
  return LLVMFuzzerMutate(data, size, max_size);
}
