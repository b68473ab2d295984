#include "traps/meteors_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/models/meteor_models.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_sounds.hpp"
#include "support/trap_use.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// A slab of ground around the city centre, on the trap game's ground layer, its top at y = 0.
GameObject& MakeCityGround(TrapGame& t) {
  GameObject& slab = t.world.GetActiveScene().CreateObject("City Ground");
  slab.SetLayer(TrapGame::kGroundLayer);
  slab.SetPosition(MeteorFrame::kCityCentre + Vec3(0.0f, -0.5f, 0.0f));
  slab.AddComponent<platform::BoxCollider>(Vec3(20.0f, 1.0f, 20.0f));
  return slab;
}

/// The meteor in the trap game on trap (4, 1), on trial and armed: it starts kHeight straight
/// above the city centre and falls onto the city's ground at kSpeed, striking it.
struct MeteorGame {
  static constexpr int kType = 4;
  static constexpr int kId = 1;
  static constexpr float kHeight = 20.0f;
  static constexpr float kSpeed = 8.0f;
  static constexpr int kFlyAudio = 0;
  static constexpr int kExplosionAudio = 1;

  TrapGame t;
  test_support::TrapSounds sounds{t, 2};
  GameObject& cityGround = MakeCityGround(t);
  GameObject& root = t.world.GetActiveScene().CreateObject("Meteor");
  GameObject& body = content::BuildMeteor(root, 1.0f);
  GameObject& fx = content::BuildMeteorImpact(root, 5.0f);
  MeteorsControl& meteor = root.AddComponent<MeteorsControl>();

  MeteorGame() {
    meteor._Type = kType;
    meteor._ID = kId;
    meteor._Meteors = &body;
    meteor._FX = &fx;
    meteor._LimitX = {MeteorFrame::kCityCentre.x, MeteorFrame::kCityCentre.x};
    meteor._LimitY = kHeight;
    meteor._LimitZ = {0.0f, 0.0f};
    meteor._Speed = kSpeed;
    meteor._ExplodeRadius = 1.0f;
    meteor._ExplodeForce = 0.0f;  // probes stay where they are
    meteor._HitLayer = 1u << TrapGame::kGroundLayer;
    meteor._FirstRadius = 5.0f;
    meteor._RadiusPerTime = 5.0f;
    meteor._RadiusLimit = 20.0f;
    meteor._PerTime = 0.5f;
    meteor._FlyAudio = kFlyAudio;
    meteor._ExplosionAudio = kExplosionAudio;
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  /// Presses `pixel` and runs that frame only: a launched meteor is still at its start.
  double Press(platform::Vec2 pixel) {
    t.script.Tap(t.input.GetFrame() + 1, pixel);
    t.Step();
    return t.Now();
  }
  /// Taps the city and runs frames until the meteor strikes; the game time of the strike.
  double LaunchAndStrike() {
    t.TapGround(Vec3(0.0f));
    while (!fx.IsActiveSelf() && t.Now() < 60.0) t.Step();
    return t.Now();
  }
};

TEST(MeteorsControlTest, EveryMeteorHeadsStraightAtTheCityCentre) {
  const struct {
    Vec3 start;
    Vec3 heading;
  } cases[] = {
      {{-50.0f, 100.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
      {{50.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
      {{-47.0f, 4.0f, 0.0f}, {-0.6f, -0.8f, 0.0f}},
      {{-50.0f, 0.0f, -8.0f}, {0.0f, 0.0f, 1.0f}},
      {{-50.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{-50.0f, 1e-6f, 0.0f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start.x << ", " << c.start.y << ", " << c.start.z);
    const Vec3 heading = MeteorFrame::HeadingFrom(c.start);
    EXPECT_NEAR(glm::distance(heading, c.heading), 0.0f, 1e-6f);
  }
}

TEST(MeteorsControlTest, AnyTapLaunchesItFromTheSkyBoxAtTheCityCentre) {
  const struct {
    std::array<float, 2> x, z;
    bool onTheCity;
  } cases[] = {
      {{-50.0f, -50.0f}, {0.0f, 0.0f}, true},
      {{-80.0f, -20.0f}, {10.0f, 40.0f}, true},
      {{0.0f, 30.0f}, {-30.0f, -5.0f}, false},  // a tap on empty sky launches too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x from " << c.x[0] << ", z from " << c.z[0]);
    MeteorGame g;
    g.meteor._LimitX = c.x;
    g.meteor._LimitZ = c.z;
    g.Press(c.onTheCity ? g.t.ScreenOf(Vec3(0.0f)) : TrapGame::EmptySky());
    ASSERT_TRUE(g.body.IsActiveSelf());
    const Vec3 start = g.body.GetPosition();
    EXPECT_EQ(start.y, MeteorGame::kHeight);
    EXPECT_GE(start.x, c.x[0]);
    EXPECT_LE(start.x, c.x[1]);
    EXPECT_GE(start.z, c.z[0]);
    EXPECT_LE(start.z, c.z[1]);
    const Vec3 velocity = g.body.GetComponent<platform::RigidBody>()->GetVelocity();
    EXPECT_LT(glm::distance(velocity, MeteorFrame::HeadingFrom(start) * MeteorGame::kSpeed), 1e-4f);
    // It keeps its line: a frame later it is one frame's flight further along it.
    g.t.Step();
    const Vec3 expected = start + MeteorFrame::HeadingFrom(start) * MeteorGame::kSpeed * test_support::ShopGame::kFrame;
    EXPECT_LT(glm::distance(g.body.GetPosition(), expected), 1e-3f);
  }
}

TEST(MeteorsControlTest, ItCrushesWhatItPassesEveryFrameSoASlowMeteorCrushesMore) {
  // A probe a little off the meteor's path, halfway down: the carried blast reaches it on every
  // frame that finds the meteor within its radius, and only then.
  const Vec3 probeAt = MeteorFrame::kCityCentre + Vec3(0.0f, 10.3f, 0.5f);
  const auto reaches = [&](Vec3 meteor) {
    const Vec3 nearest = glm::clamp(meteor, probeAt - Vec3(0.5f * TrapGame::kProbeSide), probeAt + Vec3(0.5f * TrapGame::kProbeSide));
    return glm::distance(meteor, nearest) <= 1.0f;
  };
  std::vector<int> crushed;
  for (const float speed : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    MeteorGame g;
    g.meteor._Speed = speed;
    GameObject& probe = g.t.MakeProbe(probeAt);
    GameObject& aside = g.t.MakeProbe(probeAt + Vec3(3.0f, 0.0f, 0.0f));
    g.Press(g.t.ScreenOf(Vec3(0.0f)));
    int frames = 0;
    while (g.body.IsActiveSelf()) {
      const bool hit = TrapGame::TakeBlast(probe);
      EXPECT_EQ(hit, reaches(g.body.GetPosition())) << "meteor at " << g.body.GetPosition().y;
      frames += hit ? 1 : 0;
      EXPECT_FALSE(TrapGame::TakeBlast(aside));
      g.t.Step();
    }
    crushed.push_back(frames);
  }
  EXPECT_GT(crushed[0], crushed[1]);
  EXPECT_GT(crushed[1], crushed[2]);
  EXPECT_GT(crushed[2], 0);
}

TEST(MeteorsControlTest, WhereItStrikesTheBlastSeriesGrowsUntilTheFirstRadiusThatReachesTheLimit) {
  const struct {
    float first, limit;
    std::vector<std::pair<float, double>> blasts;  // radius, seconds after the strike
  } cases[] = {
      {5.0f, 20.0f, {{5, 0.5}, {10, 1.0}, {15, 1.5}, {20, 2.0}}},
      {5.0f, 18.0f, {{5, 0.5}, {10, 1.0}, {15, 1.5}, {20, 2.0}}},
      {20.0f, 20.0f, {{20, 0.5}}},
  };
  const std::vector<float> distances = {5, 10, 15, 20, 25};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << ", limit " << c.limit);
    MeteorGame g;
    g.meteor._FirstRadius = c.first;
    g.meteor._RadiusLimit = c.limit;
    // Probes round the strike point and below the meteor's path, so its carried blast misses them.
    std::vector<GameObject*> probes;
    for (std::size_t k = 0; k < distances.size(); ++k) {
      const Vec3 direction = platform::Normalize(Vec3(k % 2 ? 1.0f : -1.0f, -0.5f, k % 4 < 2 ? 1.0f : -1.0f));
      probes.push_back(&g.t.MakeProbe(MeteorFrame::kCityCentre + direction * (distances[k] + 0.5f * TrapGame::kProbeSide - 0.01f)));
    }
    const double strike = g.LaunchAndStrike();
    ASSERT_TRUE(g.fx.IsActiveSelf());
    EXPECT_FALSE(g.body.IsActiveSelf());
    // It struck on the frame its sphere first touched the ground, where the effect shows.
    EXPECT_LE(g.body.GetPosition().y, 1.0f);
    EXPECT_GT(g.body.GetPosition().y, 1.0f - MeteorGame::kSpeed * test_support::ShopGame::kFrame);
    EXPECT_EQ(g.fx.GetPosition(), g.body.GetPosition());
    for (GameObject* probe : probes) TrapGame::TakeBlast(*probe);
    std::vector<std::vector<double>> seen(distances.size());
    while (g.t.Now() < strike + 4.0) {
      g.t.Step();
      for (std::size_t k = 0; k < probes.size(); ++k) {
        if (TrapGame::TakeBlast(*probes[k])) seen[k].push_back(g.t.Now() - strike);
      }
    }
    for (std::size_t k = 0; k < distances.size(); ++k) {
      std::vector<double> expected;
      for (const auto& [radius, after] : c.blasts) {
        if (radius >= distances[k]) expected.push_back(after);
      }
      EXPECT_EQ(seen[k], expected) << "probe at " << distances[k];
    }
  }
}

TEST(MeteorsControlTest, ItRoarsInFlightAndItsStrikeSoundsUntilTheLastBlastOfTheSeries) {
  MeteorGame g;
  g.t.TapGround(Vec3(0.0f));
  EXPECT_TRUE(g.sounds.Playing(MeteorGame::kFlyAudio));
  EXPECT_FALSE(g.sounds.Playing(MeteorGame::kExplosionAudio));
  const double strike = g.LaunchAndStrike();
  EXPECT_FALSE(g.sounds.Playing(MeteorGame::kFlyAudio));
  EXPECT_TRUE(g.sounds.Playing(MeteorGame::kExplosionAudio));
  // Blasts of 5, 10, 15 and 20 every half second: the last goes off 2 seconds after the strike.
  g.t.game.StepTo(strike + 2.0 - test_support::ShopGame::kFrame);
  EXPECT_TRUE(g.sounds.Playing(MeteorGame::kExplosionAudio));
  g.t.game.StepTo(strike + 2.0);
  EXPECT_FALSE(g.sounds.Playing(MeteorGame::kExplosionAudio));
}

TEST(MeteorsControlTest, AResetHidesTheMeteorAndItsEffectAndEndsTheSeries) {
  enum class When { kFlying, kSeries };
  for (const When when : {When::kFlying, When::kSeries}) {
    SCOPED_TRACE(testing::Message() << "reset " << (when == When::kFlying ? "in flight" : "in the series"));
    MeteorGame g;
    GameObject& probe = g.t.MakeProbe(MeteorFrame::kCityCentre + Vec3(3.0f, -0.5f, 0.0f));
    if (when == When::kFlying) {
      g.Press(g.t.ScreenOf(Vec3(0.0f)));
    } else {
      g.LaunchAndStrike();
    }
    g.meteor.ResetALL();
    EXPECT_FALSE(g.body.IsActiveSelf());
    EXPECT_FALSE(g.fx.IsActiveSelf());
    EXPECT_TRUE(g.meteor._CanCreate);
    TrapGame::TakeBlast(probe);
    g.t.Step(20);
    EXPECT_FALSE(TrapGame::TakeBlast(probe));
    EXPECT_FALSE(g.fx.IsActiveSelf());
  }
}

TEST(MeteorsControlTest, EveryUseDoesTheFramesBookkeeping) {
  MeteorGame g;
  test_support::ExpectOneUse(g.t, g.meteor, {100.0f, 5}, [&] { return g.t.Tap(TrapGame::EmptySky()); });
}

}  // namespace
}  // namespace traps
