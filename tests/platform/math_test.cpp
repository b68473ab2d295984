/*
 * Fixes the conventions of the vector and rotation helpers: which way positive angles turn, the
 * order in which Euler angles apply, and the results for degenerate input such as zero vectors.
 * Rotations are judged by where they send the axes or by comparing whole rotations, since
 * different Euler triples can describe the same one. The remaining tests cover clamping, angle
 * wrapping and rounding.
 */
#include "platform/core/math.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

// Take degrees, to match the Euler angles in the tables, while the standard functions expect
// radians.
float Sin(float deg) { return std::sin(glm::radians(deg)); }
float Cos(float deg) { return std::cos(glm::radians(deg)); }

struct RotationCase {
  const char* what;
  Vec3 euler;
  Vec3 forward;
  Vec3 up;
};

// The rotations the game's objects are placed with, and where they must then point.
TEST(MathTest, EulerRotationsPointWhereTheGameExpects) {
  const float r = 25.0f;
  const RotationCase cases[] = {
      {"identity faces +Z", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {"yaw 90 faces +X", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
      {"yaw -90 faces -X", {0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
      {"pitch 90 looks down", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {"roll 90 turns up toward -X", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
      {"(90 + r, 90, 90)", {90 + r, 90, 90}, {-Sin(r), -Cos(r), 0}, Up(FromEuler({90 + r, 90, 90}))},
      {"(90, 90, 90) points straight down", {90, 90, 90}, {0, -1, 0}, Up(FromEuler({90, 90, 90}))},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Quat q = FromEuler(c.euler);
    ExpectNear(Forward(q), c.forward);
    ExpectNear(Up(q), c.up);
    // Up crossed with forward gives right in these axes: +Y x +Z = +X. This catches a rotation
    // that mirrors.
    ExpectNear(Right(q), glm::cross(Up(q), Forward(q)));
  }
}

TEST(MathTest, PositiveAnglesTurnTheDocumentedWay) {
  // About X: +Y toward +Z. About Y: +Z toward +X. About Z: +X toward +Y.
  ExpectNear(FromEuler({10, 0, 0}) * axis::kUp, {0, Cos(10), Sin(10)});
  ExpectNear(FromEuler({0, 10, 0}) * axis::kForward, {Sin(10), 0, Cos(10)});
  ExpectNear(FromEuler({0, 0, 10}) * axis::kRight, {Cos(10), Sin(10), 0});
  // Z is applied first, then X, then Y.
  const Quat combined = FromEuler({30, 40, 50});
  // The rightmost factor acts first, so this product spells out Z, then X, then Y.
  const Quat manual = AngleAxis(40, axis::kUp) * AngleAxis(30, axis::kRight) * AngleAxis(50, axis::kForward);
  EXPECT_TRUE(Approximately(combined, manual));
}

TEST(MathTest, EulerReadBackLiesInRangeAndRebuildsTheRotation) {
  const Vec3 cases[] = {{0, 0, 0},    {10, 20, 30},  {-10, -20, -30}, {89, 0, 0},     {-89, 45, 0},
                        {90, 30, 0},  {270, 10, 5},  {0, 720, 0},     {45, 180, 270}, {90 + 25, 90, 90}};
  for (const Vec3& e : cases) {
    SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
    // The angles read back may differ from those put in, so the test checks their range and the
    // rotation they rebuild. A yaw of 720, for instance, cannot come back as 720.
    const Vec3 back = ToEuler(FromEuler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_TRUE(Approximately(FromEuler(back), FromEuler(e)));
  }
  ExpectNear(ToEuler(FromEuler({-10, 0, 0})), {350, 0, 0});
}

TEST(MathTest, LookRotationBuildsForwardAndUp) {
  const Quat q = LookRotation({1, 0, 1});
  ExpectNear(Forward(q), Normalize(Vec3(1, 0, 1)));
  ExpectNear(Up(q), {0, 1, 0});
  // Up parallel to forward still gives a proper rotation facing forward.
  const Quat down = LookRotation({0, -1, 0});
  ExpectNear(Forward(down), {0, -1, 0});
  EXPECT_NEAR(glm::length(Up(down)), 1.0f, kTol);
  // A zero direction has nothing to face and gives the identity.
  EXPECT_TRUE(Approximately(LookRotation(Vec3(0.0f)), kIdentity));
}

TEST(MathTest, MoveAndRotateTowardsNeverOvershoot) {
  ExpectNear(MoveTowards(Vec3(0), Vec3(10, 0, 0), 3), {3, 0, 0});
  // A step of 30 over a distance of 10 must stop at the target.
  ExpectNear(MoveTowards(Vec3(0), Vec3(10, 0, 0), 30), {10, 0, 0});
  EXPECT_FLOAT_EQ(MoveTowards(5.0f, 2.0f, 1.0f), 4.0f);
  EXPECT_FLOAT_EQ(MoveTowards(5.0f, 2.0f, 10.0f), 2.0f);

  const Quat from = kIdentity;
  const Quat to = FromEuler({0, 90, 0});
  EXPECT_NEAR(Angle(from, RotateTowards(from, to, 30)), 30.0f, 1e-2f);
  EXPECT_TRUE(Approximately(RotateTowards(from, to, 200), to));
  // No angle is left to turn here, a case where dividing by the angle would fail.
  EXPECT_TRUE(Approximately(RotateTowards(to, to, 5), to));
}

TEST(MathTest, SmallVectorRules) {
  ExpectNear(Normalize({3, 0, 4}), {0.6f, 0, 0.8f});
  // A vector this short counts as zero and gives the zero vector instead of a direction made of
  // rounding noise.
  EXPECT_EQ(Normalize({1e-6f, 0, 0}), Vec3(0.0f));
  EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(0, 1, 0)), 90.0f, kTol);
  EXPECT_NEAR(Angle(Vec3(1, 0, 0), Vec3(-1, 0, 0)), 180.0f, kTol);
  EXPECT_EQ(Angle(Vec3(0.0f), Vec3(1, 0, 0)), 0.0f);
  EXPECT_TRUE(Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
  EXPECT_FALSE(Approximately(Vec3(1, 2, 3), Vec3(1, 2, 3.001f)));
  // The fraction is clamped to 0 to 1, so 1.5 gives the end value and not 15.
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_NEAR(WrapDegrees(-1e-7f), 0.0f, 1e-3f);
  // Adding 360 to such a tiny negative float rounds to exactly 360, which lies outside the
  // half-open range, so the result has to come out below it.
  EXPECT_LT(WrapDegrees(-1e-7f), 360.0f);
}

// Halves go to the nearest even number, on both sides of zero: 1.5 and 2.5 both give 2.
TEST(MathTest, RoundingTiesGoToEven) {
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},  {-0.5f, 0},
                                         {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2},  {2.6f, 3},  {-2.6f, -3}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

}  // namespace
}  // namespace platform
