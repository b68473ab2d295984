#include "traps/storm_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/weather_fixture.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;
using StormGame = test_support::WeatherGame<StormControl>;

/// Where every bolt of the tests strikes: a box of one point.
constexpr Vec3 kStrikePoint{2.0f, 0.0f, 3.0f};

/// A thunderstorm on trap (2, 1) striking kStrikePoint, its blasts of radius 2 `delay` after
/// each strike.
StormGame MakeStorm(std::size_t pool, float pause, float life, float delay) {
  return StormGame(1, pool, [&](StormControl& s) {
    s._LimitX = {kStrikePoint.x, kStrikePoint.x};
    s._LimitY = {kStrikePoint.y, kStrikePoint.y};
    s._LimitZ = {kStrikePoint.z, kStrikePoint.z};
    s._RateFrom = s._RateTo = pause;
    s._LifeTime = life;
    s._DelayExplode = delay;
    s._ExplodeRadius = 2.0f;
    s._PushForce = 0.1f;
    s._AngleRandom = 15.0f;
  });
}

TEST(StormControlTest, BoltsStrikeAfterEachPauseWhileTheStormLastsAndBlastTheirPointsTheirDelayLater) {
  const struct {
    std::size_t pool;
    float pause, life, delay;
    std::vector<double> blasts;  // after the tap
  } cases[] = {
      // The loop looks at the storm at the end of each cycle: the last strike may come after its life.
      {2, 0.5f, 1.2f, 0.25f, {0.75, 1.25, 1.75}},
      {2, 1.0f, 0.5f, 0.0f, {1.0}},
      // One bolt, still flashing from its last strike when the next is due: that cycle strikes nothing.
      {1, 0.5f, 1.7f, 0.25f, {0.75, 1.75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pool " << c.pool << ", pause " << c.pause << ", life " << c.life);
    StormGame g = MakeStorm(c.pool, c.pause, c.life, c.delay);
    GameObject& probe = g.t.MakeProbe(kStrikePoint + Vec3(0.0f, 0.5f, 0.0f));
    const double start = g.Start();
    std::vector<double> seen;
    while (g.t.Now() < start + 4.0) {
      g.t.world.Step(StormGame::kStep);
      if (TrapGame::TakeBlast(probe)) seen.push_back(g.t.Now() - start);
      if (g.t.Now() >= start + c.life) {
        EXPECT_FALSE(g.fx.IsActiveSelf()) << "over at " << g.t.Now() - start;
      }
    }
    ASSERT_EQ(seen.size(), c.blasts.size());
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.blasts[k], StormGame::kStep + 1e-6) << "blast " << k;
    EXPECT_EQ(g.storm->GetRunningSequenceCount(), 0u) << "the cooldown, strikes and thunder all ended";
  }
}

TEST(StormControlTest, ABoltStandsOnItsStoredPointInTheBoxTiltedAtMostItsAngleAboutXAndZ) {
  StormGame g(1, 3, [](StormControl& s) {
    s._LimitX = {-5.0f, 5.0f};
    s._LimitY = {0.0f, 1.0f};
    s._LimitZ = {2.0f, 8.0f};
    s._AngleRandom = 20.0f;
    s._RateFrom = s._RateTo = 0.25f;
    s._DelayExplode = 1.0f;
  });
  ASSERT_EQ(g.storm->_LightningFX.size(), 3u);
  for (const GameObject* bolt : g.storm->_LightningFX) {
    ASSERT_NE(bolt, nullptr);
    EXPECT_FALSE(bolt->IsActiveSelf());
    EXPECT_EQ(bolt->GetParent(), &g.root);
  }
  const double start = g.Start();
  g.RunTo(start + 0.6);
  int shown = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const GameObject& bolt = *g.storm->_LightningFX[i];
    if (!bolt.IsActiveSelf()) continue;
    ++shown;
    EXPECT_FALSE(g.storm->IsBoltFree(i)) << "busy while it flashes";
    const Vec3 at = g.storm->_ExplodePosition[i];
    EXPECT_LT(glm::distance(bolt.GetPosition(), at), 1e-4f);
    EXPECT_TRUE(at.x >= -5.0f && at.x <= 5.0f && at.y >= 0.0f && at.y <= 1.0f && at.z >= 2.0f && at.z <= 8.0f);
    // Tilted about X and Z only: its up stays within the tilt of the vertical.
    EXPECT_GT(glm::dot(bolt.GetUp(), platform::axis::kUp), std::cos(glm::radians(20.0f * 1.415f)));
  }
  EXPECT_EQ(shown, 2) << "a strike at each of the two pauses, on two bolts";
}

TEST(StormControlTest, AUseDoesTheBookkeepingOfADisaster) { MakeStorm(2, 0.5f, 1.0f, 0.1f).ExpectUseBookkeeping(); }

TEST(StormControlTest, AResetStopsTheStormItsStrikesAndItsPendingBlastsAtOnce) {
  StormGame g = MakeStorm(2, 0.5f, 3.0f, 0.5f);
  GameObject& probe = g.t.MakeProbe(kStrikePoint + Vec3(0.0f, 0.5f, 0.0f));
  const double start = g.Start();
  g.RunTo(start + 0.6);  // struck at 0.5, its blast due at 1.0
  ASSERT_TRUE(g.storm->_LightningFX[0]->IsActiveSelf());
  EXPECT_FALSE(g.storm->_CanCreate);
  g.storm->ResetALL();
  EXPECT_FALSE(g.fx.IsActiveSelf());
  EXPECT_TRUE(g.storm->_CanCreate);
  for (const GameObject* bolt : g.storm->_LightningFX) {
    EXPECT_FALSE(bolt->IsActiveSelf());
    EXPECT_EQ(bolt->GetParent(), &g.root);
  }
  g.RunTo(start + 4.0);
  EXPECT_FALSE(TrapGame::TakeBlast(probe));
  EXPECT_EQ(g.storm->GetRunningSequenceCount(), 0u);
  for (const GameObject* bolt : g.storm->_LightningFX) EXPECT_FALSE(bolt->IsActiveSelf());
}

}  // namespace
}  // namespace traps
