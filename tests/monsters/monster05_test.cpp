// The flyer: it drops to its flying height above its fixed point wherever the tap was, flies as a
// rigid body where the stick points and is held still when it is let go, breathes a line of
// blasts while it hovers, spits balls that explode where they strike, and every way of leaving
// resets it.

#include "monsters/monster05.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/rigid_body.hpp"
#include "support/monster_fixture.hpp"
#include "support/steer_script.hpp"

namespace monsters {
namespace {

using platform::Key;
using platform::Vec3;

/// Monster05 dropping from 30 to 20 at 20 a second above the fixture's city centre, flying at
/// 200 (10 units a second at 20 frames a second), breathing for 1 s in ticks of a quarter second,
/// spitting balls of speed 30 that leave half a second after the spit.
struct FlyerGame : test_support::MonsterGame<Monster05>, test_support::SteerScript {
  FlyerGame() : MonsterGame("Monster05", content::BuildMonster05), SteerScript(t) {
    monster._StartY = 30.0f;
    monster._LimitY = 20.0f;
    monster._FallSpeed = 20.0f;
    monster._MoveSpeed = 200.0f;
    monster._RotateSpeed = 360.0f;
    monster._RateCheck = 0.25f;
    monster._Skill0Time = 1.0f;
    monster._DelaySkill1 = 0.5f;
    monster._EnergyBallSpeed = 30.0f;
    monster._SkillAudio01 = 1;
    monster._SkillAudio02 = 0;
  }
  /// Launches it by a tap anywhere on the street and runs until it flies.
  void Fly() {
    Tap({-20.0f, 0.0f, 8.0f});
    Step(20);
  }
  [[nodiscard]] platform::RigidBody& Rig() const { return *monster._Rig; }
};

TEST(Monster05Test, ItDropsToItsFlyingHeightAboveItsFixedPointWhereverTheTapWas) {
  FlyerGame g;
  g.Tap({-20.0f, 0.0f, 8.0f});
  ASSERT_TRUE(g.Model().IsActiveSelf());
  EXPECT_NEAR(g.Model().GetPosition().x, test_support::MonsterGame<Monster05>::kCentreX, 1e-3f);
  EXPECT_NEAR(g.Model().GetPosition().z, 0.0f, 1e-3f);
  EXPECT_FALSE(g.monster._StopLimitY);
  g.Step(20);
  EXPECT_TRUE(g.monster._StopLimitY);
  EXPECT_NEAR(g.Model().GetPosition().y, 20.0f, 20.0f * g.kStep);
  EXPECT_TRUE(g.t.game.bar._ControlTrapUI->IsActiveSelf());
}

TEST(Monster05Test, ItFliesAlongItsHeadingUnderTheStickAndIsHeldStillWhenItIsLetGo) {
  const struct {
    Key key;
    Vec3 way;
  } cases[] = {{Key::kUp, {0, 0, 1}}, {Key::kRight, {1, 0, 0}}, {Key::kDown, {0, 0, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::KeyName(c.key));
    FlyerGame g;
    g.Fly();
    g.Hold(c.key);
    g.Step(20);  // turned by then
    EXPECT_NEAR(glm::length(g.Rig().GetVelocity() - c.way * 10.0f), 0.0f, 1e-2f) << "heading times speed times frame time";
    EXPECT_EQ(g.Rig().GetDrag(), 0.0f);
    g.Release(c.key);
    g.Step();
    EXPECT_EQ(g.Rig().GetVelocity(), Vec3(0.0f));
    EXPECT_EQ(g.Rig().GetDrag(), 10.0f);
  }
}

TEST(Monster05Test, TheBreathBlastsItsLineEveryTickForItsTimeWhileItHovers) {
  FlyerGame g;
  g.Fly();
  const Vec3 mouth = g.monster._LazePosition->GetPosition();
  const Vec3 end = g.monster._FX->GetPosition();
  platform::GameObject& probe = g.t.MakeProbe(mouth + (end - mouth) * 0.5f);
  g.Hold(Key::kUp);
  g.Press(Key::kD);
  g.Step();
  const double pressed = g.Now();
  EXPECT_EQ(g.State(), "roar 0");
  EXPECT_TRUE(g.monster._FX->IsActiveSelf());
  std::vector<double> blasts;
  while (g.Now() - pressed < 1.2) {
    probe.SetPosition(g.monster._LazePosition->GetPosition() + (g.monster._FX->GetPosition() - g.monster._LazePosition->GetPosition()) * 0.5f);
    g.Step();
    if (test_support::TrapGame::TakeBlast(probe)) blasts.push_back(std::round((g.Now() - pressed) * 20.0) / 20.0);
    if (g.monster._UsingSkill) {
      EXPECT_EQ(g.Rig().GetVelocity(), Vec3(0.0f)) << "it hovers while it breathes";
    }
  }
  EXPECT_EQ(blasts, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
  g.Step(2);
  EXPECT_FALSE(g.monster._FX->IsActiveSelf());
  EXPECT_NE(g.Rig().GetVelocity(), Vec3(0.0f)) << "it flies on after the breath";
}

TEST(Monster05Test, NoBreathStartsWhileItBreathesOrSpits) {
  for (const char* state : {"roar 0", "spit 0"}) {
    SCOPED_TRACE(state);
    FlyerGame g;
    g.Fly();
    g.monster._Anim->Play(state);
    g.monster.Skill0();
    EXPECT_FALSE(g.monster._UsingSkill);
    EXPECT_FALSE(g.monster._FX->IsActiveSelf());
  }
}

TEST(Monster05Test, ASpitsBallLeavesTheMouthLaterFliesOnAndExplodesWhereItStrikes) {
  FlyerGame g;
  g.Fly();
  g.Press(Key::kF);
  g.Step();
  EXPECT_EQ(g.State(), "spit 0");
  const auto flying = [&g] {
    int n = 0;
    for (const platform::GameObject* ball : g.monster._EnergyBall) n += ball->IsActiveSelf() ? 1 : 0;
    return n;
  };
  g.Step(9);
  EXPECT_EQ(flying(), 0) << "not before the spit's delay";
  g.Step();
  ASSERT_EQ(flying(), 1);
  platform::GameObject& ball = *g.monster._EnergyBall[0];
  const Vec3 d = platform::Normalize(g.monster._FX->GetPosition() - g.monster._LazePosition->GetPosition());
  EXPECT_NEAR(glm::length(ball.GetComponent<platform::RigidBody>()->GetVelocity() - d * 30.0f), 0.0f, 1e-2f);
  // Its way down the breath's line meets the street: it explodes there, a probe beside it blasted.
  platform::RaycastHit ground;
  ASSERT_TRUE(g.t.physics.Raycast(ball.GetPosition(), d, ground, platform::PhysicsWorld::kUnlimited, g.t.data.LayerCanHit));
  platform::GameObject& probe = g.t.MakeProbe(ground.point + Vec3(0.0f, 0.5f, 0.0f));
  for (int k = 0; k < 60 && ball.IsActiveSelf(); ++k) g.Step();
  EXPECT_FALSE(ball.IsActiveSelf());
  EXPECT_TRUE(test_support::TrapGame::TakeBlast(probe));
}

TEST(Monster05Test, ABallThatStrikesNothingIsPutAwayOutOfRange) {
  FlyerGame g;
  g.Fly();
  g.t.data.DistanceTrapOFF = 30.0f;
  g.t.data.LayerCanHit = 0;  // nothing to strike
  g.Press(Key::kF);
  g.Step(11);
  platform::GameObject& ball = *g.monster._EnergyBall[0];
  ASSERT_TRUE(ball.IsActiveSelf());
  for (int k = 0; k < 100 && ball.IsActiveSelf(); ++k) g.Step();
  EXPECT_FALSE(ball.IsActiveSelf());
  EXPECT_GT(glm::distance(ball.GetPosition(), g.monster.GetGameObject().GetPosition()), 30.0f);
}

TEST(Monster05Test, LeavingThePanelLaunchingAnotherSteeredTrapAndAMapLoadResetIt) {
  const struct {
    const char* what;
    void (*leave)(FlyerGame&);
  } cases[] = {
      {"the return control", [](FlyerGame& g) { g.PressPanel(traps::kControlBack); }},
      {"another steered trap's launch", [](FlyerGame& g) { g.t.game.bar.ActiveControlTrap(); }},
      {"a map reload", [](FlyerGame& g) { g.t.game.mapControl.Reload(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FlyerGame g;
    g.Fly();
    g.Press(Key::kD);
    g.Press(Key::kF);
    g.Step(12);
    ASSERT_TRUE(g.monster._UsingSkill);
    c.leave(g);
    EXPECT_FALSE(g.Model().IsActiveSelf());
    EXPECT_FALSE(g.monster._FX->IsActiveSelf());
    for (const platform::GameObject* ball : g.monster._EnergyBall) EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_FALSE(g.monster._UsingSkill);
    EXPECT_FALSE(g.monster._StopLimitY);
    EXPECT_TRUE(g.monster._CanCreate);
  }
}

}  // namespace
}  // namespace monsters
