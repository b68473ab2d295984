/*
 * Checks a pool of black holes in a simulated game: a tap opens a free hole, which grows each
 * frame, catches debris ahead of it, pulls and turns it, blasts at a fixed period and flings its
 * load when its life ends. HoleGame builds and arms the trap, and the tests press ground points,
 * step frames and read each slot's radius, hold and objects. The frame of the press is already the
 * hole's first frame, so frame counts start there. Tests that place debris by hand turn suction or
 * rotation off so that it stays put.
 */
#include "traps/black_hole.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/models/black_hole_models.hpp"
#include "content/models/sky_trap_models.hpp"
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

/// Debris is laid this far above the hole's height, clear of the ground it opens on.
constexpr Vec3 kClear{0.0f, 0.2f, 0.0f};

/// Black holes in the trap game on trap (4, 0), armed: a pool of two holes that grow by 0.5 a
/// frame to 3, sweep 6 ahead (+Z), blast every 2 s and live 5 s. Sounds 1 (loop) and 2 (blast,
/// played at every blast).
struct HoleGame {
  static constexpr int kType = 4;
  static constexpr int kId = 0;
  static constexpr int kLoop = 1;
  static constexpr int kTick = 2;

  TrapGame t;
  test_support::TrapSounds sounds{t, 3};
  // MakeTrap runs while the fixture is still being constructed, so it may use only `t` and
  // `sounds`, which are declared above.
  BlackHole& trap = MakeTrap();

  explicit HoleGame(std::size_t pool = 2) {
    // The number of null slots sets the size of the pool. They are laid out before the first
    // frame, and Hole(i) may be used only once the trap has filled slot i.
    trap._FX.assign(pool, nullptr);
    t.Step();
    t.debrisOwner.SetupALL();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  BlackHole& MakeTrap() {
    // The hole template has to be registered before the trap runs, since the trap makes its holes
    // from it.
    content::RegisterSkyTrapModels(t.world.GetResources());
    BlackHole& hole = t.Add<BlackHole>("Black Holes");
    hole._Type = kType;
    hole._ID = kId;
    hole._RadiusMax = 3.0f;
    hole._ScaleSpeed = 0.5f;
    hole._ForwardRange = 6.0f;
    hole._SuctionForce = 30.0f;
    hole._PushForce = 600.0f;
    hole._LifeTime = 5.0f;
    hole._RotateSpeed = 10.0f;
    hole._HitDamageRate = 2.0f;
    hole._ExplodeForce = 1.0f;
    hole._LoopAudio = kLoop;
    hole._ExplosionAudio = kTick;
    hole._ExplosionAudioRate = 100;
    return hole;
  }

  GameObject& Hole(std::size_t i) const { return *trap._FX[i]; }
  // Child 0 of a hole is the swirl that caught debris hangs on; child 1 is the disc, scaled to
  // twice the radius.
  GameObject& Swirl(std::size_t i) const { return *Hole(i).GetChild(0); }
  SelectUI& Bar() { return t.game.bar._UI[kType]; }
};

TEST(BlackHoleTest, AHoleOpensAtTheTapGrowsByItsStepEachFrameAndCountsAUse) {
  HoleGame g;
  const Vec3 point(2.0f, 0.0f, -3.0f);
  const double used = g.t.PressGround(point);
  ASSERT_TRUE(g.Hole(0).IsActiveSelf());
  EXPECT_LT(glm::distance(g.Hole(0).GetPosition(), point), 1e-3f);
  EXPECT_FALSE(g.Hole(1).IsActiveSelf());
  EXPECT_TRUE(g.sounds.Playing(HoleGame::kLoop));
  // 0.5 on its first frame, full size on its sixth, and no further.
  const float radii[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f};
  // Frame 0 of the loop is the press's own frame, so it is checked without a step. Seven frames
  // pass in all, which at 10 degrees each gives the swirl's 70 below.
  for (std::size_t frame = 0; frame < std::size(radii); ++frame) {
    SCOPED_TRACE(frame + 1);
    if (frame > 0) g.t.Step();
    EXPECT_FLOAT_EQ(g.trap._Radius[0], radii[frame]);
    EXPECT_FLOAT_EQ(g.Hole(0).GetChild(1)->GetLocalScale().x, 2.0f * radii[frame]);
  }
  EXPECT_EQ(g.Hole(0).GetChild(1)->GetLocalScale(), Vec3(6.0f));
  // The swirl has turned its step about its own Z axis every frame.
  EXPECT_NEAR(g.Swirl(0).GetLocalEuler().z, 70.0f, 1e-3f);

  EXPECT_EQ(g.t.game.summary._Amount[3], 15.0f);
  EXPECT_EQ(g.t.AchievementCount(5), 1.0f);
  EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(HoleGame::kType, HoleGame::kId)));
  EXPECT_TRUE(g.Bar().cooldownImage[HoleGame::kId]->GetGameObject().IsActiveSelf());
  // The cooldown counts from the moment of the press, not from a later frame.
  EXPECT_EQ(g.Bar().cooldownStart[HoleGame::kId], static_cast<float>(used));
  EXPECT_FALSE(g.trap._CanCreate);
}

TEST(BlackHoleTest, TheSweepAheadCatchesLooseDebrisOnceTheRadiusReachesItAndHangsItOnTheSwirl) {
  // The frames follow from a sweep from the centre to 6 ahead with radius 0.5 times the frame
  // number. Debris 1.2 to the side and 0.2 up is about 1.22 off the axis: outside 1.0 on frame 2,
  // inside 1.5 on frame 3. At 2.7 + 0.2 = 2.9 up it waits for 3.0 on frame 6. The rounded end
  // reaches 6 + 3 = 9 at full size, so 9.5 is never caught.
  const struct {
    const char* name;
    Vec3 offset;      // from the hole's centre
    int caughtFrame;  // first frame of the hole that holds it; 0 for never
  } cases[] = {
      {"on the axis ahead", {0.0f, 0.0f, 4.0f}, 1},
      {"at the far end of the sweep", {0.0f, 0.0f, 6.2f}, 1},
      {"1.2 off the axis", {1.2f, 0.0f, 3.0f}, 3},
      {"2.7 above the axis", {0.0f, 2.7f, 2.0f}, 6},
      {"behind, within the radius", {0.0f, 0.0f, -1.2f}, 3},
      {"beyond the sweep's end", {0.0f, 0.0f, 9.5f}, 0},
      {"off the side", {3.6f, 0.0f, 2.0f}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoleGame g;
    g.trap._SuctionForce = 0.0f;  // the debris stays where it is caught
    const Vec3 centre(0.0f, 0.0f, -4.0f);
    GameObject& probe = g.t.MakeProbe(centre + c.offset + kClear);
    g.t.PressGround(centre);
    int caught = 0;
    // Eight frames go past full size on the sixth, so a probe still loose at the end will not be
    // caught by further growth.
    for (int frame = 1; frame <= 8 && caught == 0; ++frame) {
      if (frame > 1) g.t.Step();
      if (probe.GetParent() == &g.Swirl(0)) caught = frame;
    }
    EXPECT_EQ(caught, c.caughtFrame);
    if (caught == 0) continue;
    EXPECT_TRUE(IsHeldOn(probe, g.Swirl(0)));
    EXPECT_EQ(g.trap.GetHold(0).GetCount(), 1u);
    // It turns with the swirl about the hole's Z axis.
    const Vec3 before = probe.GetPosition() - centre;
    g.t.Step();
    const Vec3 after = probe.GetPosition() - centre;
    // Turning about Z keeps both the distance from that axis and the depth along it, so these two
    // values must not change while the angle does.
    EXPECT_NEAR(glm::length(Vec3(after.x, after.y, 0.0f)), glm::length(Vec3(before.x, before.y, 0.0f)), 1e-3f);
    EXPECT_NEAR(after.z, before.z, 1e-4f);
  }
}

TEST(BlackHoleTest, CaughtDebrisIsPulledTowardTheCentreAgainEveryFrameItStaysInTheSweep) {
  HoleGame g;
  g.trap._RotateSpeed = 0.0f;
  const Vec3 centre(0.0f, 0.0f, -4.0f);
  GameObject& probe = g.t.MakeProbe(centre + Vec3(0.0f, 0.0f, 5.0f) + kClear);
  g.t.PressGround(centre);
  // One frame's pull adds the suction force times the fixed time step. The pulls all point along
  // the same line to the centre, so they add up: after the third frame the speed is three times
  // this.
  const float change = g.trap._SuctionForce * g.t.world.GetClock().GetFixedDeltaTime();
  for (int frame = 1; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    // This velocity is kept by the hold, not by a rigid body, while the debris hangs on the swirl.
    const Vec3 velocity = g.trap.GetHold(0).GetVelocity(0);
    EXPECT_NEAR(glm::length(velocity), change * static_cast<float>(frame), 1e-4f);
    EXPECT_LT(velocity.z, 0.0f);
    g.t.Step();
  }
  EXPECT_LT(probe.GetPosition().z, centre.z + 5.0f);
}

TEST(BlackHoleTest, DebrisThatStraysFartherThanTwiceTheRadiusAlongXIsLetGoAndDriftAlongZNeverIs) {
  // At full size the limit is 2 * 3 = 6 along X alone, so 6.2 is let go and 5.8 is kept, while 60
  // along Z makes no difference.
  const struct {
    const char* name;
    Vec3 moved;  // from the hole's centre, once the hole is full size
    bool letGo;
  } cases[] = {
      {"just over 2r along X", {6.2f, 0.0f, 0.0f}, true},
      {"over 2r along -X", {-6.2f, 0.0f, 0.0f}, true},
      {"just inside 2r along X", {5.8f, 0.0f, 0.0f}, false},
      {"far along Z", {0.0f, 0.0f, 60.0f}, false},
      {"far along -Z", {0.0f, 0.0f, -60.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HoleGame g;
    g.trap._SuctionForce = 0.0f;
    g.trap._RotateSpeed = 0.0f;
    const Vec3 centre(0.0f, 0.0f, -4.0f);
    GameObject& probe = g.t.MakeProbe(centre + Vec3(0.0f, 0.0f, 2.0f) + kClear);
    g.t.PressGround(centre);
    // With the press's own frame this makes seven, so the radius has reached 3 before the probe is
    // moved.
    g.t.Step(6);
    ASSERT_TRUE(IsHeldOn(probe, g.Swirl(0)));
    probe.SetPosition(centre + c.moved + kClear);
    g.t.Step();
    if (c.letGo) {
      EXPECT_TRUE(IsLooseDebris(probe));
      EXPECT_EQ(g.trap.GetHold(0).GetCount(), 0u);
    } else {
      EXPECT_TRUE(IsHeldOn(probe, g.Swirl(0)));
    }
  }
}

TEST(BlackHoleTest, AHoleBlastsAtItsPeriodFlingsItsDebrisAtTheEndOfItsLifeAndBlastsOnceMoreWhereItWas) {
  HoleGame g;
  g.trap._SuctionForce = 0.0f;
  g.trap._RotateSpeed = 0.0f;
  const Vec3 centre(0.0f, 0.0f, -4.0f);
  const Vec3 out(1.0f, 0.0f, 2.0f);
  GameObject& held = g.t.MakeProbe(centre + out + kClear);
  const double opened = g.t.PressGround(centre);
  // Clears any blast sound noted by now, so the first one recorded is the blast at 2 s.
  g.sounds.TakePlayed(HoleGame::kTick);
  std::vector<double> blasts;
  // Null until the hole has gone, so it also makes the closing checks run a single time. It is
  // created only then, so a blast it takes must come from after the hole closed.
  GameObject* afterwards = nullptr;
  while (g.t.Now() < opened + 6.5) {
    g.t.Step();
    if (g.sounds.TakePlayed(HoleGame::kTick)) blasts.push_back(g.t.Now() - opened);
    if (afterwards == nullptr && !g.Hole(0).IsActiveSelf()) {
      // The hole has gone: it flung what it held away from its centre, and stopped its hum.
      EXPECT_NEAR(g.t.Now() - opened, 5.0, 0.02);
      EXPECT_TRUE(IsLooseDebris(held));
      EXPECT_FALSE(g.sounds.Playing(HoleGame::kLoop));
      afterwards = &g.t.MakeProbe(centre + Vec3(0.0f, 0.5f, 0.0f));
      // The push comes with the next physics step.
      g.t.Step();
      const Vec3 velocity = held.GetComponent<platform::RigidBody>()->GetVelocity();
      EXPECT_GT(glm::dot(platform::Normalize(velocity), platform::Normalize(out + kClear)), 0.99f);
      // The debris was held at rest, so its whole speed comes from one push: the force times one
      // fixed time step.
      EXPECT_NEAR(glm::length(velocity), g.trap._PushForce * g.t.world.GetClock().GetFixedDeltaTime(), 0.5f);
    }
    if (afterwards != nullptr && TrapGame::TakeBlast(*afterwards)) {
      EXPECT_NEAR(g.t.Now() - opened, 6.0, 0.02) << "the last blast, at the hole's last place";
    }
  }
  // With a period of 2 s and a life of 5 s, two blasts fall within the life and the third, at 6 s,
  // comes 1 s after the hole has closed.
  ASSERT_EQ(blasts.size(), 3u);
  EXPECT_NEAR(blasts[0], 2.0, 0.02);
  EXPECT_NEAR(blasts[1], 4.0, 0.02);
  EXPECT_NEAR(blasts[2], 6.0, 0.02);
}

TEST(BlackHoleTest, WithThePoolOpenATapOpensNothingAndCountsNothing) {
  HoleGame g;
  // Five uses and a cooldown of 0.1 s leave the full pool as the reason for the third tap to be
  // refused.
  g.t.game.shop._Infor[HoleGame::kType].remaining[HoleGame::kId] = 5;
  g.Bar().cooldown[HoleGame::kId] = 0.1f;
  g.t.PressGround({-3.0f, 0.0f, 0.0f});
  g.t.Step();
  g.t.PressGround({3.0f, 0.0f, 0.0f});
  g.t.Step();
  ASSERT_TRUE(g.Hole(1).IsActiveSelf());
  ASSERT_TRUE(g.Hole(0).IsActiveSelf());
  // The pool has not grown, so no slot is free for the next tap.
  ASSERT_EQ(g.trap._FX.size(), 2u);
  const std::size_t events = g.t.EventCount();
  g.t.PressGround({0.0f, 0.0f, 3.0f});
  EXPECT_EQ(g.t.EventCount(), events);
  // Two openings at 15 each; the refused tap adds nothing.
  EXPECT_EQ(g.t.game.summary._Amount[3], 30.0f);
  EXPECT_TRUE(g.trap._CanCreate) << "no cooldown";
}

TEST(BlackHoleTest, AResetInTheMiddleLetsGoOfAllItsHolesHoldAndLetsItFireAtOnce) {
  HoleGame g;
  const Vec3 centre(0.0f, 0.0f, -4.0f);
  std::vector<GameObject*> probes;
  // The probes lie 1 to 5 ahead and up to 1.2 off the axis. The radius is 1.5 by the third frame,
  // so all five are caught after the press and three more steps.
  for (int k = 0; k < 5; ++k) probes.push_back(&g.t.MakeProbe(centre + Vec3(0.3f * k, 0.0f, 1.0f + k)));
  g.t.PressGround(centre);
  g.t.Step(3);
  ASSERT_EQ(g.trap.GetHold(0).GetCount(), probes.size());
  // Makes sure the cooldown is still running, so that the reset is what makes `_CanCreate` true
  // below.
  ASSERT_FALSE(g.trap._CanCreate);

  g.t.game.bar.ResetALL();
  EXPECT_FALSE(g.Hole(0).IsActiveSelf());
  EXPECT_EQ(g.Swirl(0).GetChildCount(), 0u);
  EXPECT_EQ(g.trap.GetHold(0).GetCount(), 0u);
  for (GameObject* probe : probes) EXPECT_TRUE(IsLooseDebris(*probe));
  // Back at zero, so a hole opened later in this slot grows from the start again.
  EXPECT_EQ(g.trap._Radius[0], 0.0f);
  EXPECT_TRUE(g.trap._CanCreate);
  g.t.game.bar.Select(HoleGame::kType, HoleGame::kId);
  g.t.PressGround(centre);
  EXPECT_TRUE(g.Hole(0).IsActiveSelf());
}

TEST(BlackHoleTest, TheHolesComeFromTheTemplateTheModelsRegister) {
  // Compares the text of the two paths, not their addresses. If either constant is changed alone,
  // the trap would ask for a template under a name the models do not register.
  EXPECT_STREQ(BlackHole::kHolePath, content::kBlackHolePath);
}

}  // namespace
}  // namespace traps
