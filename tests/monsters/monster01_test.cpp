// The crawler: its side of the centre sets its heading, it drops onto the tapped spot, crawls at
// its speed, attacks at every check point on each tick with its claws coming down, and leaves at
// an end of its course; resets and second taps.

#include "monsters/monster01.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/monster_fixture.hpp"
#include "support/trap_use.hpp"

namespace monsters {
namespace {

using platform::Vec3;
using test_support::TrapGame;

/// Monster01 on the fixture's street: dropped from 20 at 10 a second, crawling at 4, ticking
/// every step of its crawl, its course ending at X = -80 and X = -20.
struct CrawlerGame : test_support::MonsterGame<Monster01> {
  static constexpr float kStartY = 20.0f;
  /// Where it is at the end of the frame that launched it: one frame's drop below its start.
  static constexpr float kLaunchedY = kStartY - 10.0f * kStep;
  CrawlerGame() : MonsterGame("Monster01", content::BuildMonster01) {
    monster._StartY = kStartY;
    monster._FallSpeed = 10.0f;
    monster._MoveSpeed = 4.0f;
    monster._RateCheck = 1.2f;
    monster._EndX = {-80.0f, -20.0f};
  }
  /// Runs frames until the model has come down; the time it landed.
  double UntilLanded() {
    while (Model().GetPosition().y > 0.0f) Step();
    return Now();
  }
};

TEST(Monster01Test, ItFacesAwayFromTheCentreAlongXByTheSideOfItsTap) {
  const struct {
    float x;
    float yaw;
  } cases[] = {{-49.0f, 90.0f}, {-49.95f, 90.0f}, {-50.05f, -90.0f}, {-51.0f, -90.0f}, {-30.0f, 90.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tapped at x " << c.x);
    CrawlerGame g;
    g.Tap({c.x, 0.0f, 3.0f});
    ASSERT_TRUE(g.Model().IsActiveSelf());
    EXPECT_NEAR(g.Yaw(), c.yaw, 1e-3f);
    EXPECT_NEAR(g.Model().GetPosition().x, c.x, 0.05f);
    EXPECT_NEAR(g.Model().GetPosition().z, 3.0f, 0.05f);
  }
}

TEST(Monster01Test, ItDropsFromItsStartHeightThenCrawlsAtItsSpeedUntilAnEndOfItsCourse) {
  CrawlerGame g;
  const double tapped = g.Tap({-45.0f, 0.0f, 0.0f});
  const float x0 = g.Model().GetPosition().x;
  EXPECT_NEAR(g.Model().GetPosition().y, CrawlerGame::kLaunchedY, 1e-4f) << "placed at its start height";
  // 20 at 10 a second: down about 2 seconds after the tap, a little below the ground at most.
  const double landed = g.UntilLanded();
  EXPECT_NEAR(landed - tapped, 2.0, 0.051);
  EXPECT_GT(g.Model().GetPosition().y, -10.0f * CrawlerGame::kStep);
  EXPECT_NEAR(g.Model().GetPosition().x, x0, 1e-4f) << "it does not crawl while it drops";
  // On the ground it crawls along +X (tapped right of the centre) at 4 a second, frame by frame.
  for (int frame = 1; frame <= 20; ++frame) {
    g.Step();
    ASSERT_TRUE(g.Model().IsActiveSelf());
    EXPECT_NEAR(g.Model().GetPosition().x, x0 + 4.0f * CrawlerGame::kStep * static_cast<float>(frame), 1e-3f);
  }
  EXPECT_TRUE(g.sounds.Playing(0)) << "its voice follows it";
  // It leaves in the first frame that finds it less than 1 from the end at -20: at x > -21.
  float last = 0.0f;
  while (g.Model().IsActiveSelf() && g.Now() - tapped < 30.0) {
    last = g.Model().GetPosition().x;
    g.Step();
  }
  EXPECT_FALSE(g.Model().IsActiveSelf());
  EXPECT_LE(last, -21.0f);
  EXPECT_GT(g.Model().GetPosition().x, -21.0f);
  EXPECT_FALSE(g.sounds.Playing(0)) << "and its voice stops";
}

TEST(Monster01Test, ADifferenceOfExactlyOneFromAnEndIsNotEnoughToLeave) {
  const struct {
    float x;
    bool leaves;
  } cases[] = {{-21.0f, false}, {-20.999f, true}, {-79.0f, false}, {-80.5f, true}, {-50.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at x " << c.x);
    CrawlerGame g;
    g.Tap({-45.0f, 0.0f, 0.0f});
    g.monster._MoveSpeed = 0.0f;  // held where it is put
    g.Model().SetPosition({c.x, 0.0f, 0.0f});
    g.Step();
    EXPECT_EQ(!g.Model().IsActiveSelf(), c.leaves);
  }
}

TEST(Monster01Test, EveryTickBlastsEachCheckPointAsTheClawsComeDownAndSoundsOnlyOnTheGround) {
  CrawlerGame g;
  const double tapped = g.Tap({-45.0f, 0.0f, 0.0f});
  const std::size_t points = g.monster._CheckPosition.size();
  ASSERT_EQ(points, 4u);
  // A probe held at each check point tells the frames whose blasts reached it.
  std::vector<platform::GameObject*> probes;
  for (std::size_t i = 0; i < points; ++i) probes.push_back(&g.t.MakeProbe(g.monster._CheckPosition[i]->GetPosition()));
  std::vector<double> ticks;
  std::vector<bool> soundAtTick;
  while (g.Now() - tapped < 6.1) {
    for (std::size_t i = 0; i < points; ++i) probes[i]->SetPosition(g.monster._CheckPosition[i]->GetPosition());
    const bool soundBefore = g.sounds.Playing(1);
    g.Step();
    int reached = 0;
    for (platform::GameObject* probe : probes) reached += TrapGame::TakeBlast(*probe) ? 1 : 0;
    if (reached == 0) continue;
    EXPECT_EQ(reached, static_cast<int>(points)) << "every check point at once";
    ticks.push_back(g.Now() - tapped);
    soundAtTick.push_back(!soundBefore && g.sounds.Playing(1));
    // The claws come down on the tick: the crawl is at its blow, in one step or the other.
    EXPECT_TRUE(g.State() == "crawlForwardAttack" || g.State() == "crawlForwardAttack 1") << g.State();
    EXPECT_NEAR(g.monster._Anim->GetStateTime(), g.monster._StrikeAt, 0.5f * CrawlerGame::kStep) << "at " << ticks.back();
  }
  ASSERT_EQ(ticks.size(), 5u);
  for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], 1.2 * static_cast<double>(k + 1), 1e-3);
  // Ticks at 1.2 in the air (down at 2.0), then on the ground: the first is silent.
  EXPECT_FALSE(soundAtTick[0]);
  EXPECT_TRUE(soundAtTick[1]);
}

TEST(Monster01Test, ItsChainOfTicksEndsWithOneTickAfterItLeaves) {
  CrawlerGame g;
  g.monster._EndX = {-80.0f, -43.0f};
  const double tapped = g.Tap({-45.0f, 0.0f, 0.0f});
  while (g.Model().IsActiveSelf()) g.Step();
  const double gone = g.Now();
  platform::GameObject& probe = g.t.MakeProbe(g.monster._CheckPosition[0]->GetPosition());
  std::vector<double> after;
  while (g.Now() < gone + 5.0) {
    g.Step();
    if (TrapGame::TakeBlast(probe)) after.push_back(g.Now() - tapped);
  }
  ASSERT_EQ(after.size(), 1u) << "one last tick at the points' last place";
  EXPECT_NEAR(std::fmod(after[0], 1.2), 0.0, 1e-3);
}

TEST(Monster01Test, EveryLaunchDoesTheBookkeepingOfItsRow) {
  CrawlerGame g;
  test_support::ExpectOneUse(g.t, g.monster, {10.0f, 4}, [&g] { return g.Tap({-45.0f, 0.0f, 0.0f}); });
}

TEST(Monster01Test, AResetMidWalkHidesItStopsItsTicksAndLetsItLaunchAtOnce) {
  const struct {
    const char* how;
    void (*reset)(CrawlerGame&);
  } resets[] = {
      {"the bar's reset event (a level starts)", [](CrawlerGame& g) { g.t.game.bar.ResetALL(); }},
      {"the map's reset of every trap", [](CrawlerGame& g) { g.monster.ResetALL(); }},
  };
  for (const auto& r : resets) {
    SCOPED_TRACE(r.how);
    CrawlerGame g;
    g.Tap({-45.0f, 0.0f, 0.0f});
    g.UntilLanded();
    g.Step(10);
    ASSERT_FALSE(g.monster._CanCreate);
    r.reset(g);
    EXPECT_FALSE(g.Model().IsActiveSelf());
    EXPECT_TRUE(g.monster._CanCreate) << "its re-arm wait is cut short";
    platform::GameObject& probe = g.t.MakeProbe(g.monster._CheckPosition[0]->GetPosition());
    g.Step(60);
    EXPECT_FALSE(TrapGame::TakeBlast(probe)) << "no tick after the reset";
    g.t.game.bar.Select(g.monster._Type, g.monster._ID);
    g.Tap({-55.0f, 0.0f, 0.0f});
    EXPECT_TRUE(g.Model().IsActiveSelf());
    EXPECT_NEAR(g.Model().GetPosition().y, CrawlerGame::kLaunchedY, 1e-4f) << "a fresh launch, from the top";
  }
}

TEST(Monster01Test, ASecondTapAfterTheRearmMovesItAndDoublesItsTicks) {
  CrawlerGame g;
  const double first = g.Tap({-45.0f, 0.0f, 0.0f});
  g.t.game.shop.TrialTrap(g.monster._Type, g.monster._ID);
  g.t.game.bar.Select(g.monster._Type, g.monster._ID);
  while (g.Now() < first + 4.05) g.Step();  // the fixture's cooldown is 4 s
  ASSERT_TRUE(g.monster._CanCreate);
  ASSERT_TRUE(g.Model().IsActiveSelf());
  const double second = g.Tap({-60.0f, 0.0f, 5.0f});
  EXPECT_NEAR(g.Model().GetPosition().x, -60.0f, 0.05f);
  EXPECT_NEAR(g.Model().GetPosition().y, CrawlerGame::kLaunchedY, 1e-4f);
  EXPECT_NEAR(g.Yaw(), -90.0f, 1e-3f);
  platform::GameObject& probe = g.t.MakeProbe(g.monster._CheckPosition[0]->GetPosition());
  int blasts = 0;
  while (g.Now() < second + 3.5) {
    probe.SetPosition(g.monster._CheckPosition[0]->GetPosition());
    g.Step();
    blasts += TrapGame::TakeBlast(probe) ? 1 : 0;
  }
  // The first chain ticks at 0.75, 1.95 and 3.15 s after the second tap, the second at 1.2 and 2.4.
  EXPECT_EQ(blasts, 5) << "two chains of a tick every 1.2 s";
}

}  // namespace
}  // namespace monsters
