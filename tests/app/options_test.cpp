#include "destroy/options.hpp"

#include <gtest/gtest.h>

namespace destroy {
namespace {

ParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "destroy");
  return ParseOptions(args);
}

TEST(OptionsTest, ReadsEveryOptionInBothSpellings) {
  const ParsedOptions p = Parse({"--headless", "--data-dir", "/tmp/d", "--seed=42", "--frames", "120",
                                 "--fixed-dt=0.02", "--scene", "Game", "--bench", "physics"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.seed, 42u);
  EXPECT_EQ(p.options.frames, 120);
  EXPECT_FLOAT_EQ(p.options.fixedDt, 0.02f);
  EXPECT_EQ(p.options.scene, "Game");
  EXPECT_EQ(p.options.bench, "physics");
  EXPECT_FALSE(p.options.help);
}

TEST(OptionsTest, DefaultsWhenNothingIsGiven) {
  const ParsedOptions p = Parse({});
  EXPECT_EQ(p.error, "");
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.frames, -1);
  EXPECT_EQ(p.options.fixedDt, 0.0f);
  EXPECT_EQ(p.options.seed, 1u);
}

TEST(OptionsTest, RefusesWhatItDoesNotUnderstand) {
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--fly"}, "--fly"},
      {{"-h"}, "-h"},
      {{"headless"}, "headless"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "'-3'"},
      {{"--seed", "12x"}, "'12x'"},
      {{"--frames", "-1"}, "'-1'"},
      {{"--fixed-dt", "0"}, "'0'"},
      {{"--fixed-dt", "nan"}, "'nan'"},
      {{"--fixed-dt", "2"}, "'2'"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--headless=yes"}, "takes no value"},
  };
  for (const auto& c : cases) {
    const ParsedOptions p = Parse(c.args);
    EXPECT_NE(p.error.find(c.mentions), std::string::npos) << "error was: " << p.error;
  }
}

TEST(OptionsTest, UsageListsEveryOption) {
  const std::string usage = UsageText();
  for (const char* name : {"--headless", "--data-dir", "--seed", "--frames", "--fixed-dt", "--scene", "--bench", "--help"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace destroy
