// The inputs that are kept in cases/: a sound sample of each format, and those that once showed a fault.
#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/targets/target.hpp"

namespace {

class kept_inputs : public testing::TestWithParam<fuzz::target> {};
INSTANTIATE_TEST_SUITE_P(fuzz, kept_inputs, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         [](const auto& target) { return std::string(target.param.name); });

TEST_P(kept_inputs, are_used_or_refused_without_harm) {
  const auto folder = support::source_dir() / "tests/fuzz/cases" / GetParam().format;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    EXPECT_NO_THROW(GetParam().run(platform::read_file(file).value())) << file;
  }
}

}  // namespace
