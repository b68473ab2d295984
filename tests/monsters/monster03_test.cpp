// The gas crawler: the edge it comes in from by the side of its tap, its crawl in, the gas jet's
// ticks and the order of its states, its back-out that resets and re-arms it, and a reset midway.

#include "monsters/monster03.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/assets.hpp"
#include "platform/core/math.hpp"
#include "support/monster_fixture.hpp"
#include "support/trap_use.hpp"

namespace monsters {
namespace {

using platform::Vec3;
using test_support::TrapGame;

/// Monster03 on the fixture's street, its edges at X = -10 (taps right of the centre) and
/// X = -90, crawling at 1 a second, ticking every 0.5 s, its jet lasting 2 s.
struct GasGame : test_support::MonsterGame<Monster03> {
  GasGame() : MonsterGame("Monster03", content::BuildMonster03) {
    monster._StartXPosition = {-10.0f, -90.0f};
    monster._MoveSpeed = 1.0f;
    monster._RateCheck = 0.5f;
    monster._RoarTime = 2.0f;
  }
  /// A point on the jet's line `ahead` units from the mouth.
  [[nodiscard]] Vec3 OnTheJet(float ahead) const {
    const Vec3 mouth = monster._LazePosition->GetPosition();
    return mouth + platform::Normalize(monster._FX->GetPosition() - mouth) * ahead;
  }
};

TEST(Monster03Test, ItComesInFromTheEdgeOnTheSideOfItsTapInItsLane) {
  const struct {
    float x;
    float startX;
    float yaw;
  } cases[] = {{-40.0f, -6.0f, -90.0f}, {-60.0f, -94.0f, 90.0f}, {-49.95f, -6.0f, -90.0f}, {-50.05f, -94.0f, 90.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tapped at x " << c.x);
    GasGame g;
    g.Tap({c.x, 0.0f, 7.0f});
    ASSERT_TRUE(g.Model().IsActiveSelf());
    EXPECT_NEAR(g.Model().GetPosition().x, c.startX, 0.06f);
    EXPECT_NEAR(g.Model().GetPosition().z, 7.0f, 0.05f);
    EXPECT_EQ(g.Model().GetPosition().y, 0.0f);
    EXPECT_NEAR(g.Yaw(), c.yaw, 1e-3f);
    EXPECT_EQ(g.State(), "crawlForward");
  }
}

TEST(Monster03Test, ItCrawlsInThenExhalesOnItsTicksWhileBackingOutAndResetsWhereItCameFrom) {
  GasGame g;
  g.t.game.bar._UI[GasGame::kType].cooldown[GasGame::kId] = 60.0f;
  const double tapped = g.Tap({-40.0f, 0.0f, 0.0f});
  EXPECT_TRUE(g.sounds.Playing(0));
  while (g.monster._StartRoar && g.Now() - tapped < 10.0) g.Step();
  const double edge = g.Now();
  EXPECT_NEAR(edge - tapped, 3.9, 0.051) << "4 units in at 1 a second, found within 0.1";
  EXPECT_EQ(g.State(), "roarExhaleGas");
  EXPECT_TRUE(g.monster._FX->IsActiveSelf());
  platform::GameObject& probe = g.t.MakeProbe(g.OnTheJet(20.0f));
  std::vector<double> jets;
  std::vector<std::string> states{g.State()};
  while (g.Model().IsActiveSelf() && g.Now() - edge < 10.0) {
    probe.SetPosition(g.OnTheJet(20.0f));
    const float x = g.Model().GetPosition().x;
    g.Step();
    if (TrapGame::TakeBlast(probe)) jets.push_back(g.Now() - edge);
    if (g.State() != states.back()) states.push_back(g.State());
    if (g.Model().IsActiveSelf()) {
      EXPECT_NEAR(g.Model().GetPosition().x - x, 1.0f * GasGame::kStep, 1e-4f) << "backing out";
    }
  }
  ASSERT_EQ(jets.size(), 4u);
  for (std::size_t k = 0; k < jets.size(); ++k) EXPECT_NEAR(jets[k], 0.5 * static_cast<double>(k + 1), 1e-3);
  EXPECT_EQ(states, (std::vector<std::string>{"roarExhaleGas", "crawlBackwards"}));
  // 3.5 back at 1 a second: gone within 0.5 of where it came in.
  EXPECT_NEAR(g.Now() - edge, 3.5, 0.051);
  EXPECT_FALSE(g.Model().IsActiveSelf());
  EXPECT_FALSE(g.monster._FX->IsActiveSelf());
  EXPECT_FALSE(g.sounds.Playing(0));
  EXPECT_TRUE(g.monster._CanCreate) << "its course re-arms it at once";
  EXPECT_TRUE(g.monster._StartRoar);
}

TEST(Monster03Test, WithTheShippedValuesItsJetPlaysItsWholeTimeBeforeItHasBackedOut) {
  // The back-out starts with the jet, so the crawl must be slow enough for every tick of the jet
  // and the turn to "crawlBackwards" to come before the monster is back where it came from.
  std::ifstream file(content::AssetPath("traps.json"));
  const nlohmann::json shipped = nlohmann::json::parse(file)["Monster03"];
  GasGame g;
  g.monster._MoveSpeed = shipped["MoveSpeed"].get<float>();
  g.monster._RateCheck = shipped["RateCheck"].get<float>();
  g.monster._RoarTime = shipped["RoarTime"].get<float>();
  const double tapped = g.Tap({-40.0f, 0.0f, 0.0f});
  while (g.monster._StartRoar && g.Now() - tapped < 30.0) g.Step();
  ASSERT_FALSE(g.monster._StartRoar) << "it reaches its edge";
  g.sounds.TakePlayed(1);
  int jets = 0;
  bool turned = false;
  while (g.Model().IsActiveSelf() && g.Now() - tapped < 60.0) {
    g.Step();
    if (g.sounds.TakePlayed(1)) ++jets;
    turned = turned || g.State() == "crawlBackwards";
  }
  int expected = 0;
  for (float count = 0.0f; count < g.monster._RoarTime; count += g.monster._RateCheck) ++expected;
  EXPECT_EQ(jets, expected);
  EXPECT_TRUE(turned) << "the jet ran out and it crawled backwards before it was gone";
}

TEST(Monster03Test, ItsSnoutBlastsOnEveryTickFromTheLaunch) {
  GasGame g;
  const double tapped = g.Tap({-60.0f, 0.0f, 0.0f});
  platform::GameObject& probe = g.t.MakeProbe(g.monster._CheckPosition[0]->GetPosition());
  std::vector<double> ticks;
  while (g.Now() - tapped < 2.1) {
    probe.SetPosition(g.monster._CheckPosition[0]->GetPosition());
    g.Step();
    if (TrapGame::TakeBlast(probe)) ticks.push_back(g.Now() - tapped);
  }
  ASSERT_EQ(ticks.size(), 4u);
  for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], 0.5 * static_cast<double>(k + 1), 1e-3);
}

TEST(Monster03Test, AResetMidwayHidesItAndItsGasAndStopsItsJet) {
  GasGame g;
  const double tapped = g.Tap({-40.0f, 0.0f, 0.0f});
  while (g.monster._StartRoar && g.Now() - tapped < 10.0) g.Step();
  g.Step(5);
  ASSERT_TRUE(g.monster._FX->IsActiveSelf());
  g.t.game.bar.ResetALL();
  EXPECT_FALSE(g.Model().IsActiveSelf());
  EXPECT_FALSE(g.monster._FX->IsActiveSelf());
  EXPECT_TRUE(g.monster._StartRoar);
  EXPECT_TRUE(g.monster._CanCreate);
  platform::GameObject& probe = g.t.MakeProbe(g.OnTheJet(20.0f));
  g.Step(40);
  EXPECT_FALSE(TrapGame::TakeBlast(probe));
}

TEST(Monster03Test, EveryLaunchDoesTheBookkeepingOfItsRow) {
  GasGame g;
  test_support::ExpectOneUse(g.t, g.monster, {20.0f, 4}, [&g] { return g.Tap({-40.0f, 0.0f, 0.0f}); });
}

}  // namespace
}  // namespace monsters
