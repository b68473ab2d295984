// Text from outside quoted in a log line or a refusal keeps the line one line.

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.hpp"

namespace {

TEST(LogTest, OutsideTextIsQuotedOnOneLine) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"gold", "gold"},
      {"two\nlines", "two\\x0alines"},
      {"tab\there\r", "tab\\x09here\\x0d"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"\xe7\x8e\xb0\xe9\x87\x91", "\xe7\x8e\xb0\xe9\x87\x91"},  // UTF-8 text stays as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(platform::Log::Printable(c.text), c.shown);
  }
}

}  // namespace
