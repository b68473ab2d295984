/*
 * Checks that ShortNumber writes whole floats without a decimal point, fractions without padding
 * zeros and millions without an exponent, such as 2500000.
 */
#include <gtest/gtest.h>

#include "city/summary.hpp"

namespace city {
namespace {

TEST(ShortNumberTest, WritesThePlainShortestDecimal) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"}, {3.0f, "3"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {300.0f, "300"}, {150.0f, "150"},
               {1000.0f, "1000"}, {2500000.0f, "2500000"}};
  for (const auto& c : cases) EXPECT_EQ(ShortNumber(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace city
