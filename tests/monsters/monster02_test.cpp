// The hopper: set down beside the tapped spot, one hop in, the roar's reach growing by a check
// point a tick and blasting every frame, then leaving at twice its speed past an end; its flags
// and its re-arm at the end of its course; a reset during the roar.

#include "monsters/monster02.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/monster_fixture.hpp"
#include "support/trap_use.hpp"

namespace monsters {
namespace {

using platform::Vec3;
using test_support::TrapGame;

/// Monster02 on the fixture's street, placed 18 left of the tap (facing +X), hopping to 6 at 12
/// a second, walking at 14, ticking every 0.5 s, roaring 3 s; its course ends past X = -20 or
/// below X = -90. Its blasts reach 1 around each check point only, so a probe tells them apart.
struct HopperGame : test_support::MonsterGame<Monster02> {
  static constexpr Vec3 kTap{-50.0f, 0.0f, 2.0f};
  HopperGame() : MonsterGame("Monster02", content::BuildMonster02) {
    monster._StartXPosition = -18.0f;
    monster._MoveSpeed = 14.0f;
    monster._MoveUpSpeed = 12.0f;
    monster._MaxY = 6.0f;
    monster._RateCheck = 0.5f;
    monster._RoarTime = 3.0f;
    monster._EndX = {-20.0f, -90.0f};
    for (float& radius : monster._Radius) radius = 1.0f;
  }
  /// Runs frames until the roar begins; its time.
  double UntilRoar() {
    while (monster._StartRoar && Now() < 20.0) Step();
    return Now();
  }
};

TEST(Monster02Test, ItIsSetDownBesideTheSpotAndHopsOnceOnItsWayThere) {
  HopperGame g;
  const double tapped = g.Tap(HopperGame::kTap);
  EXPECT_NEAR(g.Model().GetPosition().x, -68.0f + 14.0f * HopperGame::kStep, 0.06f);
  EXPECT_NEAR(g.Yaw(), 90.0f, 1e-3f) << "the heading the model was given";
  EXPECT_EQ(g.State(), "jumpBite");
  float top = 0.0f;
  double landed = 0.0;
  while (g.monster._StartRoar && g.Now() - tapped < 5.0) {
    g.Step();
    top = std::max(top, g.Model().GetPosition().y);
    if (landed == 0.0 && g.monster._MoveUp == 2) landed = g.Now() - tapped;
  }
  EXPECT_GE(top, 6.0f);
  EXPECT_LT(top, 6.0f + 12.0f * HopperGame::kStep + 1e-4f);
  EXPECT_NEAR(landed, 1.0, 0.11) << "up 6 and down again at 12 a second";
  EXPECT_LE(g.Model().GetPosition().y, 0.0f) << "on the ground at its spot";
  EXPECT_LT(std::abs(g.Model().GetPosition().x - HopperGame::kTap.x), 1.0f);
  EXPECT_EQ(g.State(), "roar");
  EXPECT_TRUE(g.sounds.Playing(0)) << "its roar's voice starts with the roar";
}

TEST(Monster02Test, TheRoarBlastsEveryFrameAtAGrowingNumberOfCheckPointsButNeverTheLast) {
  HopperGame g;
  g.Tap(HopperGame::kTap);
  const double roar = g.UntilRoar();
  const std::size_t points = g.monster._CheckPosition.size();
  ASSERT_EQ(points, 5u);
  std::vector<platform::GameObject*> probes;
  for (std::size_t i = 0; i < points; ++i) probes.push_back(&g.t.MakeProbe(g.monster._CheckPosition[i]->GetPosition()));
  // Point k is blasted every frame once the roar has grown past it, (k + 1) × 0.5 s in: the
  // roar's frame work blasts in the frame after its reach grew; point 4 never.
  std::vector<int> frames(points, 0);
  std::vector<double> first(points, -1.0);
  std::vector<bool> gap(points, false);  // a frame without a blast once the roar reached the point
  while (g.Now() - roar < 2.9) {
    g.Step();
    for (std::size_t i = 0; i < points; ++i) {
      const bool reached = 0.5 * static_cast<double>(i + 1) + HopperGame::kStep < g.Now() - roar + 1e-3;
      if (!TrapGame::TakeBlast(*probes[i])) {
        gap[i] = gap[i] || reached;
        continue;
      }
      ++frames[i];
      if (first[i] < 0.0) first[i] = g.Now() - roar;
    }
  }
  for (std::size_t i = 0; i + 1 < points; ++i) {
    SCOPED_TRACE(testing::Message() << "check point " << i);
    EXPECT_FALSE(gap[i]) << "every frame from then on";
    // Point 0 is also bitten on the ticks, which may come before the roar reaches it.
    if (i > 0) {
      EXPECT_NEAR(first[i], 0.5 * static_cast<double>(i + 1) + HopperGame::kStep, 1e-3);
    }
  }
  EXPECT_EQ(frames[points - 1], 0);
  EXPECT_EQ(g.monster._Count, 4);
}

TEST(Monster02Test, AfterTheRoarItLeavesAtTwiceItsSpeedAndItsCourseRearmsIt) {
  HopperGame g;
  g.t.game.bar._UI[HopperGame::kType].cooldown[HopperGame::kId] = 60.0f;
  g.Tap(HopperGame::kTap);
  const double roar = g.UntilRoar();
  while (g.Now() - roar < 3.0 - 0.5 * HopperGame::kStep) g.Step();
  ASSERT_TRUE(g.monster._EndRoar);
  EXPECT_FALSE(g.sounds.Playing(0)) << "the roar's voice stops";
  while (std::abs(g.Model().GetPosition().x - HopperGame::kTap.x) < 1.0f) g.Step();
  const float x = g.Model().GetPosition().x;
  g.Step();
  EXPECT_NEAR(g.Model().GetPosition().x - x, 28.0f * HopperGame::kStep, 1e-3f);
  EXPECT_EQ(g.State(), "jumpBite");
  EXPECT_FALSE(g.monster._CanCreate) << "its re-arm wait still runs";
  while (g.Model().IsActiveSelf() && g.Now() - roar < 10.0) g.Step();
  EXPECT_FALSE(g.Model().IsActiveSelf());
  EXPECT_GT(g.Model().GetPosition().x, -20.0f);
  EXPECT_TRUE(g.monster._CanCreate) << "the end of its course re-arms it at once";
  EXPECT_TRUE(g.monster._StartRoar);
  EXPECT_FALSE(g.monster._EndRoar);
  EXPECT_EQ(g.monster._Count, 0);
  EXPECT_EQ(g.monster._MoveUp, 0);
}

TEST(Monster02Test, AResetDuringTheRoarPutsItsFlagsBackAndLeavesTheRoarsEffect) {
  HopperGame g;
  g.Tap(HopperGame::kTap);
  g.UntilRoar();
  g.Step(25);
  ASSERT_TRUE(g.monster._FX->IsActiveSelf());
  ASSERT_GT(g.monster._Count, 0);
  g.monster.ResetALL();
  EXPECT_FALSE(g.Model().IsActiveSelf());
  EXPECT_TRUE(g.monster._FX->IsActiveSelf());
  EXPECT_TRUE(g.monster._CanCreate);
  EXPECT_TRUE(g.monster._StartRoar);
  EXPECT_EQ(g.monster._Count, 0);
  EXPECT_EQ(g.monster._MoveUp, 0);
  g.Step(100);
  EXPECT_EQ(g.monster._Count, 0) << "its roar's sequences are stopped";
}

TEST(Monster02Test, EveryLaunchDoesTheBookkeepingOfItsRow) {
  HopperGame g;
  test_support::ExpectOneUse(g.t, g.monster, {10.0f, 4}, [&g] { return g.Tap(HopperGame::kTap); });
}

}  // namespace
}  // namespace monsters
