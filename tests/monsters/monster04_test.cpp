// The walking brute: it drops onto the tapped spot and swaps the bar for the control panel, walks
// where the stick points in world directions, a wall in front stops it but not its turning, its
// two blows blast their reach for their time while it stands, and every way of leaving resets it.

#include "monsters/monster04.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/monster_fixture.hpp"
#include "support/steer_script.hpp"

namespace monsters {
namespace {

using platform::Key;
using platform::Vec3;

/// Monster04 on the fixture's street, dropped from 10 at 20 a second, walking at 5 and turning
/// at 180 degrees a second, its blows ticking every half second, the first for 2 s and the
/// second for 1 s.
struct BruteGame : test_support::MonsterGame<Monster04>, test_support::SteerScript {
  BruteGame() : MonsterGame("Monster04", content::BuildMonster04), SteerScript(t) {
    monster._StartY = 10.0f;
    monster._FallSpeed = 20.0f;
    monster._YStopFall = 1.0f;
    monster._MoveSpeed = 5.0f;
    monster._RotateSpeed = 180.0f;
    monster._RateCheck = 0.5f;
    monster._Skill0Time = 2.0f;
    monster._Skill1Time = 1.0f;
    monster._RoarAudio = 1;
    monster._SkillAudio = 1;
  }
  /// Launches it at `point` and runs until its landing stomps are over.
  void Land(Vec3 point) {
    Tap(point);
    Step(40);
  }
};

TEST(Monster04Test, TheStickHeadsItAlongWorldDirectionsAtItsTurningSpeedAndItWalksThere) {
  const struct {
    Key key;
    float yaw;
    Vec3 way;
  } cases[] = {{Key::kUp, 0.0f, {0, 0, 1}}, {Key::kRight, 90.0f, {1, 0, 0}}, {Key::kLeft, -90.0f, {-1, 0, 0}}, {Key::kDown, 180.0f, {0, 0, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::KeyName(c.key));
    BruteGame g;
    g.Land({-50.0f, 0.0f, 0.0f});
    ASSERT_TRUE(g.t.game.bar._ControlTrapUI->IsActiveSelf()) << "the launch swaps the bar for the control panel";
    g.Hold(c.key);
    const float before = g.Yaw();
    g.Step();
    const float turned = std::abs(std::remainder(g.Yaw() - before, 360.0f));
    EXPECT_LE(turned, 180.0f * g.kStep + 1e-3f);
    g.Step(30);  // half a turn takes a second
    EXPECT_NEAR(std::abs(std::remainder(g.Yaw() - c.yaw, 360.0f)), 0.0f, 1e-2f);
    const Vec3 from = g.Model().GetPosition();
    g.Step(20);
    const Vec3 walked = g.Model().GetPosition() - from;
    EXPECT_NEAR(glm::dot(walked, c.way), 5.0f, 0.05f) << "a second's walk at its speed";
    EXPECT_NEAR(glm::length(walked - c.way * glm::dot(walked, c.way)), 0.0f, 1e-3f);
    g.Release(c.key);
    g.Step();
    const Vec3 stood = g.Model().GetPosition();
    g.Step(5);
    EXPECT_EQ(g.Model().GetPosition(), stood) << "released, it stands";
    EXPECT_TRUE(g.State() == "idle" || g.State() == "roar" || g.State() == "idle 0") << g.State();
  }
}

TEST(Monster04Test, SomethingOfItsBlockLayerInFrontStopsTheWalkButNotTheTurn) {
  BruteGame g;
  g.Land({-50.0f, 0.0f, 0.0f});
  const Vec3 front = g.monster._CheckPosition[1]->GetPosition();
  platform::GameObject& wall = g.t.world.GetActiveScene().CreateObject("Wall");
  wall.SetLayer(base::layers::kFloors);
  wall.SetPosition(front);
  wall.AddComponent<platform::BoxCollider>(Vec3(1.0f));
  g.monster._BlockMoveLayer = 1u << base::layers::kFloors;
  g.Step();
  const float yaw = g.Yaw();
  const Vec3 at = g.Model().GetPosition();
  // Pushed a little to the right of its heading: it turns, and would walk.
  g.Hold(std::abs(std::remainder(yaw, 360.0f)) < 90.0f ? Key::kRight : Key::kLeft);
  g.Step();
  EXPECT_NE(g.Yaw(), yaw);
  EXPECT_EQ(g.Model().GetPosition(), at);
}

TEST(Monster04Test, EachBlowBlastsItsReachEveryTickForItsTimeWhileItStandsThenItWalksAgain) {
  const struct {
    Key key;
    float time;
    const char* state;
    std::vector<double> blasts;
  } cases[] = {{Key::kD, 2.0f, "attack1", {0.5, 1.0, 1.5, 2.0}}, {Key::kF, 1.0f, "attack3", {0.5, 1.0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    BruteGame g;
    g.Land({-50.0f, 0.0f, 0.0f});
    platform::GameObject& fist = *g.monster._CheckPosition[3];
    platform::GameObject& probe = g.t.MakeProbe(fist.GetPosition());
    g.Hold(Key::kUp);
    g.Press(c.key);
    g.Step();
    const double pressed = g.Now();
    EXPECT_EQ(g.State(), c.state);
    std::vector<double> blasts;
    Vec3 stood = g.Model().GetPosition();
    while (g.Now() - pressed < c.time + 0.45) {
      probe.SetPosition(fist.GetPosition());
      g.Step();
      if (test_support::TrapGame::TakeBlast(probe)) blasts.push_back(std::round((g.Now() - pressed) * 20.0) / 20.0);
      EXPECT_EQ(g.Model().GetPosition(), stood) << "it stands while it blasts, at " << g.Now() - pressed;
    }
    EXPECT_EQ(blasts, c.blasts);
    g.Step(2);
    EXPECT_NE(g.Model().GetPosition(), stood) << "it walks again once the blow is over";
    EXPECT_FALSE(g.monster._UsingSkill);
  }
}

TEST(Monster04Test, StandingStillAfterAWalkItRoarsEveryFourSecondsUntilItWalksAgain) {
  BruteGame g;
  g.Land({-50.0f, 0.0f, 0.0f});
  g.Hold(Key::kUp);
  g.Step(20);
  g.Release(Key::kUp);
  g.Step();
  const double released = g.Now();
  ASSERT_EQ(g.State(), "idle");
  g.sounds.TakePlayed(1);  // the launch's roar; the landing stomps that share it are over
  std::vector<double> roars;
  while (g.Now() - released < 10.0) {
    g.Step();
    if (g.sounds.TakePlayed(1)) roars.push_back(std::round((g.Now() - released) * 20.0) / 20.0);
  }
  EXPECT_EQ(roars, (std::vector<double>{4.0, 8.0}));
  g.Hold(Key::kUp);
  g.Step(100);
  EXPECT_FALSE(g.sounds.TakePlayed(1)) << "walking again ends the roars";
}

TEST(Monster04Test, TheSkillsDoNothingWhileItIsNotOut) {
  BruteGame g;
  for (const Key key : {Key::kD, Key::kF}) {
    g.Press(key);
    g.Step();
    EXPECT_FALSE(g.monster._UsingSkill) << platform::KeyName(key);
  }
  g.t.game.bar.UseSkill(0);
  EXPECT_FALSE(g.monster._UsingSkill);
}

TEST(Monster04Test, LeavingThePanelLaunchingAnotherSteeredTrapAndAMapLoadResetIt) {
  const struct {
    const char* what;
    void (*leave)(BruteGame&);
  } cases[] = {
      {"the return control", [](BruteGame& g) { g.PressPanel(traps::kControlBack); }},
      {"another steered trap's launch", [](BruteGame& g) { g.t.game.bar.ActiveControlTrap(); }},
      {"a map reload", [](BruteGame& g) { g.t.game.mapControl.Reload(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BruteGame g;
    g.Land({-50.0f, 0.0f, 0.0f});
    g.Press(Key::kD);
    g.Step();
    ASSERT_TRUE(g.monster._UsingSkill);
    c.leave(g);
    EXPECT_FALSE(g.Model().IsActiveSelf());
    EXPECT_FALSE(g.monster._UsingSkill);
    EXPECT_TRUE(g.monster._CanCreate);
    // Back at the bar and launched again, it lands and walks at once: the stopped blow holds it
    // no longer.
    if (g.t.game.bar._ControlTrapUI->IsActiveSelf()) g.PressPanel(traps::kControlBack);
    g.t.game.bar.Select(g.kType, g.kId);
    g.Land({-40.0f, 0.0f, 0.0f});
    g.Hold(Key::kUp);
    g.Step(30);
    const Vec3 at = g.Model().GetPosition();
    g.Step();
    EXPECT_NE(g.Model().GetPosition(), at);
  }
}

}  // namespace
}  // namespace monsters
