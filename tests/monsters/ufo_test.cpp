// The UFO: a tap brings it in above its fixed point; it glides in the stick's world direction at
// its own height, spinning all the while; its beam, switched by the key's release and kept across
// resets, lifts the loose debris beneath it; its balls fly to where the beam meets the city and
// explode there; and every way of leaving resets it.

#include "monsters/ufo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"
#include "support/monster_fixture.hpp"
#include "support/steer_script.hpp"

namespace monsters {
namespace {

using platform::Key;
using platform::Vec3;

/// The UFO 20 above the fixture's city centre, gliding at 200 (10 units a second at 20 frames a
/// second), spinning at 90 degrees a second, its balls flying at 20.
struct UfoGame : test_support::MonsterGame<UFO>, test_support::SteerScript {
  // The taps, key presses and stick holds come from SteerScript, which is built on the fixture's
  // t, so MonsterGame has to stand first in the list of bases.
  UfoGame() : MonsterGame("UFO", content::BuildUFO), SteerScript(t) {
    monster._StartPosition = {0.0f, 20.0f, 0.0f};
    monster._MoveSpeed = 200.0f;
    monster._RotateSpeed = 90.0f;
    monster._EnergyBallSpeed = 20.0f;
    monster._SuctionForce = 30.0f;
    monster._SuctionAudio = 0;
    monster._EnergyBallAudio = 1;
    // The mask is built from a layer index and holds the ground layer alone. The target of a ball
    // is looked up through it, which a later test uses by setting it to 0.
    t.data.FloorsAndFragmentsLayer = 1u << test_support::TrapGame::kGroundLayer;
  }
  /// Launches it by a tap anywhere on the street and runs a frame more.
  void Launch() {
    // The tap is well off the centre on purpose: a UFO that came in over the tapped point would
    // show up as a wrong position.
    Tap({-20.0f, 0.0f, 8.0f});
    Step();
  }
  [[nodiscard]] platform::RigidBody& Rig() const { return *monster._Rig; }
};

TEST(UFOTest, ATapAnywhereBringsItInAboveItsFixedPointAndUpComesThePanel) {
  UfoGame g;
  g.Tap({-20.0f, 0.0f, 8.0f});
  ASSERT_TRUE(g.Model().IsActiveSelf());
  // The position is compared exactly, as the launch sets it outright and one tap's frames must not
  // have moved it without a stick.
  EXPECT_EQ(g.Model().GetPosition(), Vec3(test_support::MonsterGame<UFO>::kCentreX, 20.0f, 0.0f));
  EXPECT_TRUE(g.t.game.bar._ControlTrapUI->IsActiveSelf());
  EXPECT_FALSE(g.built.OverlayShown()) << "the UFO starts no cooldown display";
}

TEST(UFOTest, ItGlidesInTheSticksWorldDirectionAtItsHeightAndStopsAtOnceWhenLetGo) {
  // Two keys together must not add up to a faster glide: each axis gets 10 / sqrt(2), about 7.07,
  // so the length stays 10 and not 14.1.
  const float diagonal = 10.0f / std::sqrt(2.0f);
  const struct {
    std::vector<Key> keys;
    Vec3 velocity;
  } cases[] = {{{Key::kUp}, {0, 0, 10}},
               {{Key::kRight}, {10, 0, 0}},
               {{Key::kLeft}, {-10, 0, 0}},
               {{Key::kDown}, {0, 0, -10}},
               {{Key::kUp, Key::kRight}, {diagonal, 0, diagonal}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.z);
    UfoGame g;
    g.Launch();
    for (const Key key : c.keys) g.Hold(key);
    // The first frame lets the held keys take effect. The heading is read after it, so the next
    // frame alone gives the spin: 90 degrees a second times 0.05 s is 4.5 degrees.
    g.Step();
    const Vec3 forward = g.Model().GetForward();
    g.Step();
    EXPECT_NEAR(glm::length(g.Rig().GetVelocity() - c.velocity), 0.0f, 1e-3f);
    EXPECT_EQ(g.Rig().GetDrag(), 0.0f);
    // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(forward, g.Model().GetForward()), -1.0f, 1.0f))), 90.0f * g.kStep, 1e-2f)
        << "it spins at its speed";
    // Ten more frames of gliding would show a sag or a climb, as the height is held to a
    // thousandth of a unit.
    g.Step(10);
    EXPECT_NEAR(g.Model().GetPosition().y, 20.0f, 1e-3f);
    for (const Key key : c.keys) g.Release(key);
    g.Step();
    // One frame after release the velocity is exactly zero, not merely damped: the drag of 10
    // comes on top of the stop.
    EXPECT_EQ(g.Rig().GetVelocity(), Vec3(0.0f));
    EXPECT_EQ(g.Rig().GetDrag(), 10.0f);
    const Vec3 stopped = g.Model().GetForward();
    g.Step();
    EXPECT_NE(g.Model().GetForward(), stopped) << "it keeps spinning";
  }
}

TEST(UFOTest, TheBeamSwitchesWhenItsKeyIsLetGoAndStaysAsItWasAcrossAReset) {
  UfoGame g;
  g.Launch();
  // The beam starts off, so three rounds of hold and release must give on, off, on. During the
  // hold the switch still has the value of the round before.
  const std::vector<bool> expected = {true, false, true};
  for (const bool on : expected) {
    g.Hold(Key::kD);
    g.Step(3);
    EXPECT_NE(g.monster._Skill0, on) << "holding the key does nothing yet";
    g.Release(Key::kD);
    g.Step();
    EXPECT_EQ(g.monster._Skill0, on);
    for (const platform::ParticleEffect* effect : g.monster._SuctionFX) EXPECT_EQ(effect->IsLooping(), on);
  }
  // The third round left the beam on, so the return control resets a UFO with a lit beam, and the
  // switch has to outlive that reset.
  g.PressPanel(traps::kControlBack);
  EXPECT_TRUE(g.monster._Skill0);
  g.t.game.bar.Select(g.kType, g.kId);
  g.Launch();
  // A switch that is merely remembered is not enough: after the new launch the effects must really
  // be emitting, without the key being touched again.
  for (const platform::ParticleEffect* effect : g.monster._SuctionFX) EXPECT_TRUE(effect->IsEmitting()) << "back with its beam on";
}

TEST(UFOTest, TheBeamLiftsTheLooseDebrisBeneathItAndLeavesWhatIsStillInItsFloor) {
  UfoGame g;
  g.Launch();
  platform::GameObject& loose = g.t.MakeProbe({test_support::MonsterGame<UFO>::kCentreX, 2.0f, 0.0f});
  // This probe stands one unit from the loose one at the same height and differs from it in its
  // layer, the mark of debris still set in its floor.
  platform::GameObject& inFloor = g.t.MakeProbe({test_support::MonsterGame<UFO>::kCentreX + 1.0f, 2.0f, 0.0f});
  inFloor.SetLayer(base::layers::kFragmentsIn);
  // Calling the skill directly flips the switch at once, without the hold and release the key
  // needs.
  g.monster.Skill0();
  g.Step(5);
  platform::RigidBody& lifted = *loose.GetComponent<platform::RigidBody>();
  // Five frames of lift have built up some speed by now. The next frame's gain is compared with
  // this reading, so the check does not depend on how the lift began.
  const float before = lifted.GetVelocity().y;
  EXPECT_GT(before, 0.0f);
  g.Step();
  // Each frame's lift is an acceleration for the next physics step.
  EXPECT_NEAR(lifted.GetVelocity().y - before, 30.0f * g.t.world.GetClock().GetFixedDeltaTime(), 1e-3f)
      << "the same lift up the beam every frame";
  EXPECT_EQ(inFloor.GetComponent<platform::RigidBody>()->GetVelocity(), Vec3(0.0f));
  // Twenty units to the side at the same height, on the layer MakeProbe gives, so distance from
  // the beam is what must keep this probe at rest.
  const Vec3 aside = {test_support::MonsterGame<UFO>::kCentreX + 20.0f, 2.0f, 0.0f};
  platform::GameObject& away = g.t.MakeProbe(aside);
  g.Step(5);
  EXPECT_EQ(away.GetComponent<platform::RigidBody>()->GetVelocity(), Vec3(0.0f)) << "outside the beam";
}

TEST(UFOTest, EachBallFliesToThePointUnderTheBeamAtItsSpeedAndExplodesThere) {
  UfoGame g;
  g.Launch();
  // The probe waits one unit above the street, right where the beam meets it, to catch the blast.
  platform::GameObject& probe = g.t.MakeProbe({test_support::MonsterGame<UFO>::kCentreX, 1.0f, 0.0f});
  g.Press(Key::kF);
  g.Step();
  // The second ball is fired by a direct call before another frame runs, so the UFO is in the same
  // place for both shots and the two targets can be compared exactly. Entry i of _Target belongs
  // to ball i.
  g.monster.Skill1();
  ASSERT_EQ(g.monster._Target[0], g.monster._Target[1]) << "the UFO has not moved: one point for both";
  EXPECT_NEAR(g.monster._Target[0].y, 0.0f, 1e-3f);
  platform::GameObject& first = *g.monster._EnergyBall[0];
  const float before = glm::distance(first.GetPosition(), g.monster._Target[0]);
  g.Step();
  // At speed 20 and 0.05 s a frame the gap to the target closes by 1 unit each frame.
  EXPECT_NEAR(before - glm::distance(first.GetPosition(), g.monster._Target[0]), 20.0f * g.kStep, 1e-3f);
  // The cap makes a ball that never arrives fail the test instead of hanging it. Forty frames at 1
  // unit each allow twice the UFO's height of 20.
  int frames = 0;
  while (first.IsActiveSelf() && frames++ < 40) g.Step();
  EXPECT_FALSE(first.IsActiveSelf());
  g.Step();  // the second, fired a frame later, arrives a frame later
  EXPECT_FALSE(g.monster._EnergyBall[1]->IsActiveSelf());
  EXPECT_TRUE(test_support::TrapGame::TakeBlast(probe));
}

TEST(UFOTest, ItsSkillsDoNothingWhileItIsNotOutAndSkillOneNothingWithNothingUnderTheBeam) {
  UfoGame g;
  g.monster.Skill0();
  g.monster.Skill1();
  // Had the early call flipped the switch, the UFO would later come in with its beam already on.
  EXPECT_FALSE(g.monster._Skill0);
  for (const platform::GameObject* ball : g.monster._EnergyBall) EXPECT_FALSE(ball->IsActiveSelf());
  g.Launch();
  // An empty mask matches no layer, so the search below the UFO finds no point and no ball may
  // leave.
  g.t.data.FloorsAndFragmentsLayer = 0;
  g.monster.Skill1();
  for (const platform::GameObject* ball : g.monster._EnergyBall) EXPECT_FALSE(ball->IsActiveSelf());
}

TEST(UFOTest, LeavingThePanelLaunchingAnotherSteeredTrapAndAMapLoadResetIt) {
  const struct {
    const char* what;
    void (*leave)(UfoGame&);
  } cases[] = {
      {"the return control", [](UfoGame& g) { g.PressPanel(traps::kControlBack); }},
      {"another steered trap's launch", [](UfoGame& g) { g.t.game.bar.ActiveControlTrap(); }},
      {"a map reload", [](UfoGame& g) { g.t.game.mapControl.Reload(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UfoGame g;
    g.Launch();
    g.monster.Skill0();
    // A ball is sent off before leaving; without one in flight the check that the balls are put
    // away would prove nothing.
    g.monster.Skill1();
    // No frame is stepped between this call and the checks, so the reset must be complete when the
    // leaving action returns.
    c.leave(g);
    EXPECT_FALSE(g.Model().IsActiveSelf());
    for (const platform::GameObject* ball : g.monster._EnergyBall) EXPECT_FALSE(ball->IsActiveSelf());
    EXPECT_TRUE(g.monster._Skill0) << "the beam's switch stays";
  }
}

}  // namespace
}  // namespace monsters
