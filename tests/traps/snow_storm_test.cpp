/*
 * Runs hailstorms on the fixture's clock and checks how balls are thrown, burst, return to the
 * pool and outlive the storm. MakeHail supplies common settings that each test adjusts, and Start
 * returns the time from which volleys are counted. A ball's active flag is the test's sign of
 * flight: Flying collects the active slots of _IceBall, and an inactive ball is free to be thrown
 * again. The per-ball radius in _ExplodeRadiusChild uses the same index as the ball.
 */
#include "traps/snow_storm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/rigid_body.hpp"
#include "support/weather_fixture.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;
using HailGame = test_support::WeatherGame<SnowStorm>;

/// A hailstorm on trap (2, 0) with a pool of `pool`, throwing from high above the ground (out of
/// the way of the city until the test looks) once a second.
HailGame MakeHail(std::size_t pool, void (*tune)(SnowStorm&)) {
  return HailGame(0, pool, [tune](SnowStorm& s) {
    s._LimitX = {-4.0f, 4.0f};
    s._LimitY = {60.0f, 70.0f};
    s._LimitZ = {-4.0f, 4.0f};
    // Equal ends make every pause exactly one second, so volley n is due at the start time plus n.
    s._RateFrom = s._RateTo = 1.0f;
    s._LifeTime = 10.0f;
    s._AmountMax = 3;
    s._ChildScaleFrom = 1.0f;
    s._ChildScaleTo = 2.0f;
    s._ScaleRatio = 0.5f;
    s._DirectionFrom = {0.0f, -1.0f, -0.5f};
    s._DirectionTo = {0.5f, -1.0f, 0.5f};
    s._PushForceFrom = 0.0f;
    s._PushForceTo = 0.0f;
    s._ExplodeForce = 0.1f;
    // Runs last, so a test's own values replace those above; an empty function keeps them all.
    tune(s);
  });
}

/// The balls in the air.
std::vector<std::size_t> Flying(const SnowStorm& storm) {
  // Returns indices and not just a number, because callers use them to reach both the ball and its
  // entry in _ExplodeRadiusChild.
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < storm._IceBall.size(); ++i) {
    if (storm._IceBall[i]->IsActiveSelf()) shown.push_back(i);
  }
  return shown;
}

TEST(SnowStormTest, AVolleyThrowsOneToAmountMaxBallsOfRandomSizeFromTheBoxAlongTheHeadingAtARandomSpeed) {
  // The first case fixes everything to single values, and the third gives its ends in falling
  // order, from 20 down to 8 for the speed, so a throw must cope with a range written backwards.
  const struct {
    int amountMax;
    float zFrom, zTo;
    float speedFrom, speedTo;
  } cases[] = {{1, 0.5f, 0.5f, 10.0f, 10.0f}, {4, -0.5f, 0.5f, 5.0f, 15.0f}, {3, 0.2f, -0.8f, 20.0f, 8.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "most " << c.amountMax << ", z from " << c.zFrom << " to " << c.zTo);
    // Six volleys of at most 4 balls need 24, so a pool of 64 never limits what is thrown.
    HailGame g = MakeHail(64, [](SnowStorm&) {});
    // Set here and not in the tuning function, which is a plain function pointer and cannot
    // capture c; it must still happen before Start.
    g.storm->_AmountMax = c.amountMax;
    g.storm->_DirectionFrom.z = c.zFrom;
    g.storm->_DirectionTo.z = c.zTo;
    g.storm->_PushForceFrom = c.speedFrom;
    g.storm->_PushForceTo = c.speedTo;
    const double start = g.Start();
    std::vector<int> volleys;
    for (int volley = 1; volley <= 6; ++volley) {
      for (const std::size_t i : Flying(*g.storm)) g.storm->_IceBall[i]->SetActive(false);  // caught: count anew
      // Stops at the moment the volley is due, while the balls are still inside the box they were
      // thrown from.
      g.RunTo(start + volley);
      const std::vector<std::size_t> thrown = Flying(*g.storm);
      volleys.push_back(static_cast<int>(thrown.size()));
      for (const std::size_t i : thrown) {
        const GameObject& ball = *g.storm->_IceBall[i];
        const Vec3 p = ball.GetPosition();
        EXPECT_TRUE(p.x >= -4.0f && p.x <= 4.0f && p.y >= 60.0f && p.y <= 70.0f && p.z >= -4.0f && p.z <= 4.0f);
        const float scale = ball.GetLocalScale().x;
        EXPECT_TRUE(scale >= 1.0f && scale <= 2.0f) << scale;
        EXPECT_EQ(ball.GetLocalScale(), Vec3(scale));
        // The contact radius is the scale times _ScaleRatio: a ball of scale 1.6 gets 0.8.
        EXPECT_FLOAT_EQ(g.storm->_ExplodeRadiusChild[i], scale * 0.5f);
        const Vec3 velocity = ball.GetComponent<platform::RigidBody>()->GetVelocity();
        const float speed = glm::length(velocity);
        // Takes the smaller end as the lower bound because the third case lists the faster speed
        // first.
        EXPECT_GE(speed, std::min(c.speedFrom, c.speedTo) - 1e-3f);
        EXPECT_LE(speed, std::max(c.speedFrom, c.speedTo) + 1e-3f);
        // Along (0.5, -1, z) with z between the two ends.
        const Vec3 heading = velocity / speed;
        // Dividing by -y undoes the normalizing and gives back the heading as set. Its x is 0.5
        // for every ball, the value of _DirectionTo, although _DirectionFrom has 0; only z varies.
        EXPECT_NEAR(heading.x / -heading.y, 0.5f, 1e-4f);
        const float z = heading.z / -heading.y;
        EXPECT_GE(z, std::min(c.zFrom, c.zTo) - 1e-4f);
        EXPECT_LE(z, std::max(c.zFrom, c.zTo) + 1e-4f);
      }
    }
    for (const int n : volleys) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, c.amountMax);
    }
    // With a maximum of 1 each volley is a single ball, so there is no variety to look for.
    if (c.amountMax > 1) {
      EXPECT_GT(*std::max_element(volleys.begin(), volleys.end()), 1) << "the number is drawn";
    }
  }
}

TEST(SnowStormTest, ABallBurstsOnTouchingTheCityWithTwiceItsContactRadiusAndGoesBackToThePool) {
  HailGame g = MakeHail(1, [](SnowStorm& s) {
    // All ranges shrink to one point, (1, 4, 1), and the throw is straight down, so the place of
    // the burst is known beforehand.
    s._LimitY = {4.0f, 4.0f};
    s._LimitX = s._LimitZ = {1.0f, 1.0f};
    s._ChildScaleFrom = s._ChildScaleTo = 2.0f;  // a contact radius of 1, bursting 2 around
    s._DirectionFrom = s._DirectionTo = {0.0f, -1.0f, 0.0f};
    s._PushForceFrom = s._PushForceTo = 4.0f;
  });
  // Debris 1.8 to the side of the burst is reached; 2.5 away, not.
  GameObject& near = g.t.MakeProbe({2.8f, 0.5f, 1.0f});
  GameObject& far = g.t.MakeProbe({1.0f, 0.5f, 3.6f});
  const double start = g.Start();
  g.RunTo(start + 1.0);
  GameObject& ball = *g.storm->_IceBall[0];
  ASSERT_TRUE(ball.IsActiveSelf());
  bool burst = false;
  // The frame limit makes a ball that never bursts fail the assertion below instead of looping
  // forever.
  for (int frame = 0; frame < 64 && !burst; ++frame) {
    // Read before the step, since the burst happens within it. A ball of radius 1 touches the
    // ground with its centre at height 1, and the bound of 1.5 leaves room for one frame's fall.
    const float height = ball.GetPosition().y;
    g.t.world.Step(HailGame::kStep);
    burst = !ball.IsActiveSelf();
    if (burst) {
      EXPECT_LE(height, 1.5f);
    } else {
      EXPECT_GT(ball.GetPosition().y, 1.0f) << "not yet touching";
    }
  }
  ASSERT_TRUE(burst);
  // At 1.8 to the side the probe is beyond the contact radius of 1, so only the doubled radius of
  // 2 reaches it.
  EXPECT_TRUE(TrapGame::TakeBlast(near));
  EXPECT_FALSE(TrapGame::TakeBlast(far));
  // The pool holds a single ball, so a second throw is possible only if the burst gave it back.
  g.RunTo(start + 2.0);
  EXPECT_TRUE(ball.IsActiveSelf()) << "thrown again in the next volley";
}

TEST(SnowStormTest, APoolInTheAirThrowsNothingMoreAndABallThatMissesTheCityComesBack) {
  HailGame g = MakeHail(2, [](SnowStorm& s) {
    // A volley may ask for up to 5 balls while the pool has 2, so it has to stop at what is free.
    s._AmountMax = 5;
    s._LimitX = {40.0f, 40.0f};  // beside the ground: the balls fall past it
  });
  const double start = g.Start();
  for (int volley = 1; volley <= 3; ++volley) {
    g.RunTo(start + volley);
    EXPECT_LE(Flying(*g.storm).size(), 2u);
  }
  ASSERT_FALSE(Flying(*g.storm).empty());
  // Falling past the city, a ball beyond the trap's reach is taken back.
  g.t.data.DistanceTrapOFF = 30.0f;
  // The reach was cut to 30 only after the volleys, with the balls thrown at x 40, so one step is
  // enough to take them back.
  g.t.world.Step(HailGame::kStep);
  EXPECT_TRUE(Flying(*g.storm).empty());
}

TEST(SnowStormTest, AUseDoesTheBookkeepingOfADisaster) { MakeHail(4, [](SnowStorm&) {}).ExpectUseBookkeeping(); }

TEST(SnowStormTest, TheStormEndsAfterItsLifeButItsBallsFlyOnUntilAResetHidesThem) {
  HailGame g = MakeHail(16, [](SnowStorm& s) {
    s._LifeTime = 2.5f;
    s._LimitY = {200.0f, 200.0f};  // high enough to fall for the whole test
  });
  // A wide reach keeps the falling balls from being taken back, which would spoil the counts
  // below.
  g.t.data.DistanceTrapOFF = 1000.0f;
  const double start = g.Start();
  // 2.6 lies between the end of the life at 2.5 and the third volley at 3, so the storm's effect
  // is already off while one throw is still to come.
  g.RunTo(start + 2.6);
  EXPECT_FALSE(g.fx.IsActiveSelf());
  const std::size_t beforeLast = Flying(*g.storm).size();
  EXPECT_GE(beforeLast, 2u) << "volleys at 1 and 2";
  g.RunTo(start + 3.1);
  const std::size_t afterLast = Flying(*g.storm).size();
  EXPECT_GE(afterLast, beforeLast + 1) << "the cycle that ends past the life still throws";
  // The last volley adds between 1 and _AmountMax balls, which is 3 here.
  EXPECT_LE(afterLast, beforeLast + 3);
  g.RunTo(start + 5.0);
  EXPECT_EQ(Flying(*g.storm).size(), afterLast) << "no volley after, and the balls fly on";
  // A reset does at once what the end of the life does not: it hides the balls, stops the running
  // sequences and lets the trap be used again.
  g.storm->ResetALL();
  EXPECT_TRUE(Flying(*g.storm).empty());
  EXPECT_EQ(g.storm->GetRunningSequenceCount(), 0u);
  EXPECT_TRUE(g.storm->_CanCreate);
}

}  // namespace
}  // namespace traps
