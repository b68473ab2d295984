/*
 * Drives the tornado trap through taps, frames and a reset of a test game and checks what it
 * leaves behind. A tap takes a tornado from the pool; from then on it wanders along X, strikes the
 * floor, holds debris on its funnel and, when its life ends, drops that debris before it is
 * hidden. A fixture owns the game, the sound recorder and the trap, and readies them in a fixed
 * order so that a test can tap straight away. Tests that need other speeds, life, cooldown or
 * floor layers set them after that setup and before the tap.
 */
#include "traps/tornado_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/models/sky_trap_models.hpp"
#include "content/models/tornado_model.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/held_debris.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_sounds.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::IsHeldOn;
using test_support::IsLooseDebris;
using test_support::TrapGame;

/// Tornadoes in the trap game on trap (2, 1), armed: a pool of two, set down 10 above the
/// ground, catching in a radius of 2, striking every second and living 3 s. The ground counts as
/// a floor. Sounds 1 (loop) and 2 (strike, played at every strike).
struct TornadoGame {
  static constexpr int kType = 2;
  static constexpr int kId = 1;
  static constexpr int kLoop = 1;
  static constexpr int kStrike = 2;
  static constexpr float kHeight = 10.0f;

  // Members are initialised in declaration order, so the game has to stay above the sounds and the
  // trap, which both use it.
  TrapGame t;
  test_support::TrapSounds sounds{t, 3};
  TornadoControl& trap = MakeTrap();

  // The pool size is set before the first step and the entries start as null, so the trap must
  // fill them before Tornado() may dereference one. The stock and the selection come after the
  // level reset, so they hold whatever the reset changes.
  explicit TornadoGame(std::size_t pool = 2) {
    trap._Tornado.assign(pool, nullptr);
    t.data.FloorsLayer = 1u << TrapGame::kGroundLayer;
    t.Step();
    t.debrisOwner.SetupALL();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop._Infor[kType].remaining[kId] = 5;
    t.game.bar.Select(kType, kId);
  }

  // Runs as the initialiser of `trap`, before the constructor body. The sky trap models are
  // registered first so that the tornado template is in the resources when the trap needs it.
  TornadoControl& MakeTrap() {
    content::RegisterSkyTrapModels(t.world.GetResources());
    TornadoControl& tornado = t.Add<TornadoControl>("Tornadoes");
    tornado._Type = kType;
    tornado._ID = kId;
    tornado._LifeTime = 3.0f;
    tornado._RotateSpeed = 10.0f;
    tornado._MoveSpeed = 0.25f;
    tornado._DistanceX = 5.0f;
    // Ends a leg early: heading for X = 3, the tornado picks its next heading at X = 2.5.
    tornado._DistanceToChange = 0.5f;
    // Debris is caught up to 2 from the centre and let go beyond 4 along X; the debris cases sit
    // just either side of both limits.
    tornado._HitRadius = 2.0f;
    tornado._HitDamageRate = 1.0f;
    tornado._PushForce = 1.0f;
    tornado._SuctionForce = 8.0f;
    tornado._HeighStart = kHeight;
    tornado._LoopAudio = kLoop;
    tornado._ExplosionAudio = kStrike;
    tornado._ExplosionAudioRate = 100;
    return tornado;
  }

  GameObject& Tornado(std::size_t i) const { return *trap._Tornado[i]; }
  // The first child of a tornado is the object that caught debris is parented to.
  GameObject& Funnel(std::size_t i) const { return *Tornado(i).GetChild(0); }
  SelectUI& Bar() { return t.game.bar._UI[kType]; }
  /// Puts tornado 0 at X = `x` (on its own height and lane), heading for X = `heading`.
  void Aim(float x, float heading) {
    // Height and lane are copied from the tornado itself, so the heading differs from its position
    // in X alone.
    Vec3 at = Tornado(0).GetPosition();
    at.x = x;
    Tornado(0).SetPosition(at);
    trap._NewPosition[0] = {heading, at.y, at.z};
  }
};

TEST(TornadoControlTest, ATapSetsATornadoDownAboveTheSpotAtItsHeightAndCountsAUse) {
  TornadoGame g;
  const Vec3 point(2.0f, 0.0f, -3.0f);
  // The press returns its game time, which the cooldown check below needs as the expected start.
  const double used = g.t.PressGround(point);
  ASSERT_TRUE(g.Tornado(0).IsActiveSelf());
  EXPECT_FALSE(g.Tornado(1).IsActiveSelf());
  EXPECT_TRUE(g.trap._Check[0]);
  const Vec3 at = g.Tornado(0).GetPosition();
  EXPECT_NEAR(at.y, TornadoGame::kHeight, 1e-4f);
  EXPECT_NEAR(at.z, point.z, 1e-3f);
  // The frame of the tap may already include one wander step, so X may be off by 0.25 while Z has
  // to match.
  EXPECT_LE(std::abs(at.x - point.x), g.trap._MoveSpeed + 1e-3f) << "one step of its wander";
  EXPECT_TRUE(g.sounds.Playing(TornadoGame::kLoop));

  SelectUI& bar = g.t.game.bar._UI[TornadoGame::kType];
  EXPECT_EQ(g.t.game.summary._Amount[3], 10.0f);
  EXPECT_EQ(g.t.AchievementCount(3), 1.0f);
  EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(TornadoGame::kType, TornadoGame::kId)));
  EXPECT_TRUE(bar.cooldownImage[TornadoGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_EQ(bar.cooldownStart[TornadoGame::kId], static_cast<float>(used));
  // One tap takes one of the five the fixture stocked.
  EXPECT_EQ(g.t.game.shop._Infor[TornadoGame::kType].remaining[TornadoGame::kId], 4);
  EXPECT_FALSE(g.trap._CanCreate);
}

TEST(TornadoControlTest, ATornadoStepsTowardItsHeadingAndPicksANewOneWithinItsReachAlongXOnly) {
  TornadoGame g;
  g.t.PressGround({0.0f, 0.0f, -3.0f});
  g.Aim(0.0f, 3.0f);
  const Vec3 start = g.Tornado(0).GetPosition();
  // A step of 0.25 a frame: on its tenth frame it is 0.5 short of X = 3 and picks a new heading.
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    g.t.Step();
    EXPECT_NEAR(g.Tornado(0).GetPosition().x, 0.25f * static_cast<float>(frame), 1e-4f);
  }
  const Vec3 heading = g.trap._NewPosition[0];
  // The new heading is drawn around X = 2.5 with a reach of 5, so it lies from -2.5 to 7.5.
  EXPECT_GE(heading.x, 2.5f - 5.0f - 1e-4f);
  EXPECT_LE(heading.x, 2.5f + 5.0f + 1e-4f);
  EXPECT_NE(heading.x, 3.0f);
  // However long it wanders, it keeps its height and lane, and every heading is within reach.
  for (int frame = 0; frame < 200; ++frame) {
    const Vec3 at = g.Tornado(0).GetPosition();
    const Vec3 next = g.trap._NewPosition[0];
    ASSERT_NEAR(at.y, start.y, 1e-4f);
    ASSERT_NEAR(at.z, start.z, 1e-4f);
    ASSERT_EQ(next.y, start.y);
    ASSERT_EQ(next.z, start.z);
    // The limit is the reach plus one step, 5 + 0.25, because position and heading are read after
    // the frame has moved the tornado.
    ASSERT_LE(std::abs(next.x - at.x), g.trap._DistanceX + g.trap._MoveSpeed + 1e-3f);
    // Once its life is over the tornado stops wandering, so there is nothing left to check.
    if (!g.trap._Check[0]) break;
    g.t.Step();
  }
}

TEST(TornadoControlTest, ItStrikesTheFloorBelowAtItsPeriodAndOnceAfterItHasGoneButNeverOpenGround) {
  const struct {
    const char* name;
    bool floorBelow;
    std::vector<double> strikes;  // seconds after it was set down
  } cases[] = {
      {"over a floor", true, {1.0, 2.0, 3.0, 4.0}},
      {"over open ground", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornadoGame g;
    // Without wander it stays above the tapped spot for the whole run.
    g.trap._MoveSpeed = 0.0f;
    // Has to follow the fixture's setup, which marks the ground layer as a floor.
    if (!c.floorBelow) g.t.data.FloorsLayer = 0;
    const double set = g.t.PressGround({0.0f, 0.0f, 0.0f});
    std::vector<double> strikes;
    // Running to 5.5 s goes past the strike at 4 s, so an unwanted fifth one at 5 s would be
    // noticed.
    while (g.t.Now() < set + 5.5) {
      g.t.Step();
      if (g.sounds.TakePlayed(TornadoGame::kStrike)) strikes.push_back(g.t.Now() - set);
    }
    // Stops here on a wrong count, since the loop below indexes both lists with the same k.
    ASSERT_EQ(strikes.size(), c.strikes.size());
    for (std::size_t k = 0; k < strikes.size(); ++k) EXPECT_NEAR(strikes[k], c.strikes[k], 0.02);
  }
}

TEST(TornadoControlTest, ItSucksUpTheDebrisBeneathAndLetsGoOfWhatStraysFartherThanTwiceItsRadiusAlongX) {
  const struct {
    const char* name;
    Vec3 offset;  // from the point under the tornado
    bool caught;
    Vec3 moved;  // where the caught piece is put, from the tornado
    bool letGo;
  } cases[] = {
      {"right beneath", {0.0f, 0.5f, 0.0f}, true, {4.2f, -5.0f, 0.0f}, true},
      {"at the edge of the sweep", {1.8f, 0.5f, 0.0f}, true, {0.0f, -5.0f, 30.0f}, false},
      {"within twice the radius", {0.0f, 0.5f, -1.5f}, true, {-3.8f, -5.0f, 0.0f}, false},
      {"beside the funnel", {2.5f, 0.5f, 0.0f}, false, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TornadoGame g;
    g.trap._MoveSpeed = 0.0f;
    // With wander and spin at 0, suction is what moves the held probe.
    g.trap._RotateSpeed = 0.0f;
    const Vec3 spot(1.0f, 0.0f, 1.0f);
    GameObject& probe = g.t.MakeProbe(spot + c.offset);
    g.t.PressGround(spot);
    const Vec3 top = g.Tornado(0).GetPosition();
    if (!c.caught) {
      g.t.Step(3);
      EXPECT_NE(probe.GetParent(), &g.Funnel(0));
      EXPECT_EQ(g.trap.GetHold(0).GetCount(), 0u);
      continue;
    }
    ASSERT_TRUE(IsHeldOn(probe, g.Funnel(0)));
    // It flies up toward the tornado at the suction times the frame time.
    const float before = glm::distance(probe.GetPosition(), top);
    g.t.Step();
    // That is 8 * 0.25 * 0.25 = 0.5 nearer in one frame.
    EXPECT_NEAR(before - glm::distance(probe.GetPosition(), top), g.trap._SuctionForce * 0.25f * 0.25f, 1e-3f);
    // The pull of one frame would bring the piece at X 4.2 to about 3.88, inside the limit of 4,
    // so that case relies on the distance being measured before the pull. The piece moved 30 along
    // Z stays held because only X counts.
    probe.SetPosition(top + c.moved);
    g.t.Step();
    if (c.letGo) {
      EXPECT_TRUE(IsLooseDebris(probe));
    } else {
      EXPECT_TRUE(IsHeldOn(probe, g.Funnel(0)));
    }
  }
}

TEST(TornadoControlTest, AtTheEndOfItsLifeItDropsItsDebrisStandsEmptyAMomentAndTheLastOneStopsTheSound) {
  TornadoGame g;
  g.trap._MoveSpeed = 0.0f;
  g.trap._LifeTime = 2.0f;
  // A short cooldown lets the second tap through after a single step.
  g.Bar().cooldown[TornadoGame::kId] = 0.25f;
  GameObject& probe = g.t.MakeProbe({1.0f, 0.5f, 1.0f});
  const double first = g.t.PressGround({1.0f, 0.0f, 1.0f});
  g.t.Step();
  // Lands 6 away along X, out of reach of the probe, which stays with the first tornado.
  const double second = g.t.PressGround({-5.0f, 0.0f, 1.0f});
  ASSERT_TRUE(g.Tornado(1).IsActiveSelf());
  ASSERT_TRUE(IsHeldOn(probe, g.Funnel(0)));
  g.t.game.StepTo(first + 2.0);
  EXPECT_FALSE(g.trap._Check[0]);
  EXPECT_TRUE(IsLooseDebris(probe));
  EXPECT_EQ(g.trap.GetHold(0).GetCount(), 0u);
  const Vec3 standing = g.Tornado(0).GetPosition();
  g.t.game.StepTo(first + 2.0 + 0.5);
  EXPECT_TRUE(g.Tornado(0).IsActiveSelf()) << "it stands for 0.8 s";
  EXPECT_EQ(g.Tornado(0).GetPosition(), standing);
  EXPECT_EQ(g.Funnel(0).GetChildCount(), 0u);
  g.t.game.StepTo(first + 2.0 + 0.8);
  EXPECT_FALSE(g.Tornado(0).IsActiveSelf());
  EXPECT_TRUE(g.sounds.Playing(TornadoGame::kLoop)) << "the second tornado is still out";
  g.t.game.StepTo(second + 2.0 + 0.8);
  EXPECT_FALSE(g.Tornado(1).IsActiveSelf());
  EXPECT_FALSE(g.sounds.Playing(TornadoGame::kLoop));
}

TEST(TornadoControlTest, AResetInTheMiddleDropsEverythingTheFunnelsCarryAndLetsItFireAtOnce) {
  TornadoGame g;
  std::vector<GameObject*> probes;
  // The pieces lie at X 0, 0.3, 0.6 and 0.9, all inside the radius of 2, so one tap catches the
  // four of them.
  for (int k = 0; k < 4; ++k) probes.push_back(&g.t.MakeProbe({0.3f * k, 0.5f + 0.5f * k, 0.0f}));
  g.t.PressGround({0.0f, 0.0f, 0.0f});
  ASSERT_EQ(g.trap.GetHold(0).GetCount(), probes.size());
  // No frame is stepped after this, so the reset itself has to do the clean-up.
  g.t.game.bar.ResetALL();
  EXPECT_FALSE(g.Tornado(0).IsActiveSelf());
  EXPECT_FALSE(g.trap._Check[0]);
  EXPECT_EQ(g.trap.GetHold(0).GetCount(), 0u);
  EXPECT_EQ(g.Funnel(0).GetChildCount(), 0u);
  for (GameObject* probe : probes) EXPECT_TRUE(IsLooseDebris(*probe));
  // The tap had started a cooldown; the reset has to end it as well.
  EXPECT_TRUE(g.trap._CanCreate);
}

TEST(TornadoControlTest, TheTornadoesComeFromTheTemplateTheModelsRegister) {
  // The path is declared on both sides, and the trap finds its template only while the two strings
  // are equal.
  EXPECT_STREQ(TornadoControl::kTornadoPath, content::kTornadoPath);
}

}  // namespace
}  // namespace traps
