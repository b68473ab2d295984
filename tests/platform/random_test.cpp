/*
 * Checks the seeded random source by drawing many samples, since one draw could satisfy a bound by
 * luck, and by comparing generators that share a seed.
 */
#include "platform/core/random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(RandomTest, IntegerRangeExcludesItsUpperEnd) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // Set equality proves more than the bounds above: all five values must turn up, so -2 is
  // reachable and 3 is not.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed integer range gives its first argument, whereas the reversed real range
  // tested below still samples between the two bounds.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, RealRangeIncludesBothEnds) {
  Random random(3);
  for (int i = 0; i < 2000; ++i) {
    const float v = random.Range(1.5f, 2.5f);
    ASSERT_GE(v, 1.5f);
    ASSERT_LE(v, 2.5f);
  }
  EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  const float reversed = random.Range(3.0f, 1.0f);
  EXPECT_GE(reversed, 1.0f);
  EXPECT_LE(reversed, 3.0f);
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  a.Seed(9);
  b.Seed(9);
  EXPECT_EQ(a.Value(), b.Value());
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 10; ++i) differs = differs || a.Range(0, 1000000) != c.Range(0, 1000000);
  EXPECT_TRUE(differs);
}

TEST(RandomTest, SphereSamplesStayInShape) {
  Random random(5);
  for (int i = 0; i < 500; ++i) {
    EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-5f);
    EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace platform
