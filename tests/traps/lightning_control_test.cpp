/*
 * Checks a lightning trap whose tap shows a bolt at once and sets off a blast at the same point
 * after a delay. LightningGame wires the bolt and flash models into the control and arms it; tests
 * then tap the ground or the sky and read the result from probes that remember being blasted. The
 * bolt and its blast belong to a strike on something, while the flash follows any tap and lasts
 * until the trap is disarmed. A pending blast goes off at the control's current strike point, so a
 * later bolt can move it and a reset can cancel it.
 */
#include "traps/lightning_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/models/lightning_models.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_use.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The lightning in the trap game on trap (3, 1), on trial and armed: its blast of radius
/// kRadius goes off kDelay after the bolt.
struct LightningGame {
  static constexpr int kType = 3;
  static constexpr int kId = 1;
  static constexpr float kRadius = 2.0f;
  static constexpr float kDelay = 0.5f;

  TrapGame t;
  // Declared ahead of the models and the control because all three are built on it.
  GameObject& root = t.world.GetActiveScene().CreateObject("Lightning");
  GameObject& bolt = content::BuildLightningBolt(root);
  GameObject& flash = content::BuildLightningFlash(root);
  LightningControl& lightning = root.AddComponent<LightningControl>();

  LightningGame() {
    lightning._Type = kType;
    lightning._ID = kId;
    lightning._FX = &flash;
    lightning._LightningFX = &bolt;
    lightning._AngleRandom = 10.0f;
    lightning._DelayExplode = kDelay;
    lightning._ExplodeRadius = kRadius;
    lightning._PushForce = 0.0f;  // probes stay where they are
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  SelectUI& Bar() { return t.game.bar._UI[kType]; }
  /// The game times, after `from`, of the blasts that reached `probe` until `until`.
  std::vector<double> BlastsUntil(GameObject& probe, double from, double until) {
    std::vector<double> seen;
    // TakeBlast clears what it reports, so asking once a frame dates each blast to its frame. A
    // blast left untaken before the call would be dated to the first frame here.
    while (t.Now() < until) {
      t.Step();
      if (TrapGame::TakeBlast(probe)) seen.push_back(t.Now() - from);
    }
    return seen;
  }
};

/// An angle read back in [0, 360) as one in (-180, 180].
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

TEST(LightningControlTest, TheBoltStrikesTheTappedPointAndItsBlastFollowsAfterTheDelay) {
  // The delays are whole numbers of quarter-second frames and exact in binary, so the times below
  // can be compared for equality.
  for (const float delay : {0.25f, 0.5f, 1.25f}) {
    SCOPED_TRACE(testing::Message() << "delay " << delay);
    LightningGame g;
    g.lightning._DelayExplode = delay;
    const Vec3 point(3.0f, 0.0f, -4.0f);
    GameObject& probe = g.t.MakeProbe(point + Vec3(1.0f, 0.5f, 0.0f));
    // Stands 3 to the side, beyond the radius of 2, while the first probe stands 1 away.
    GameObject& beyond = g.t.MakeProbe(point + Vec3(LightningGame::kRadius + 1.0f, 0.5f, 0.0f));
    const double tapped = g.t.TapGround(point);
    ASSERT_TRUE(g.bolt.IsActiveSelf());
    EXPECT_LT(glm::distance(g.bolt.GetPosition(), point), 1e-3f);
    EXPECT_EQ(g.lightning._ExplodePosition, g.bolt.GetPosition());
    // Angles read back in [0, 360), so a tilt of -10 comes as 350; Signed turns it back before the
    // limit is checked.
    const Vec3 tilt = g.bolt.GetEuler();
    EXPECT_LE(std::abs(Signed(tilt.x)), g.lightning._AngleRandom + 1e-3f);
    EXPECT_NEAR(Signed(tilt.y), 0.0f, 1e-3f);
    EXPECT_LE(std::abs(Signed(tilt.z)), g.lightning._AngleRandom + 1e-3f);
    EXPECT_TRUE(g.flash.IsActiveSelf());
    std::vector<double> seen;
    // With a delay of 0.25 the blast has already gone off when TapGround returns. Left to
    // BlastsUntil, it would be logged one frame late, at 0.5.
    if (TrapGame::TakeBlast(probe)) seen.push_back(g.t.Now() - tapped);  // within the tap's own two frames
    const std::vector<double> later = g.BlastsUntil(probe, tapped, tapped + 3.0);
    seen.insert(seen.end(), later.begin(), later.end());
    EXPECT_EQ(seen, std::vector<double>{delay});
    EXPECT_FALSE(TrapGame::TakeBlast(beyond));
    EXPECT_TRUE(g.bolt.IsActiveSelf());  // it stays until the next strike
  }
}

TEST(LightningControlTest, ATapOnNothingFlashesButStrikesNothingAndCountsNothing) {
  LightningGame g;
  const std::size_t events = g.t.EventCount();
  g.t.Tap(TrapGame::EmptySky());
  EXPECT_TRUE(g.flash.IsActiveSelf());
  EXPECT_FALSE(g.bolt.IsActiveSelf());
  // The trap stays ready: a tap that hits nothing starts no cooldown, logs no event and earns no
  // points.
  EXPECT_TRUE(g.lightning._CanCreate);
  EXPECT_FALSE(g.Bar().cooldownImage[LightningGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_EQ(g.t.EventCount(), events);
  EXPECT_EQ(g.t.game.summary._Amount[3], 0.0f);
}

TEST(LightningControlTest, TheFlashShowsOnlyWhileTheTrapIsArmed) {
  LightningGame g;
  // Arming alone doesn't show the flash; the first tap does.
  EXPECT_FALSE(g.flash.IsActiveSelf());
  g.t.TapGround(Vec3(0.0f));
  EXPECT_TRUE(g.flash.IsActiveSelf());
  EXPECT_EQ(g.flash.GetParent(), &g.t.camera.GetGameObject());  // it fills the view
  g.t.Step(4);
  EXPECT_TRUE(g.flash.IsActiveSelf());
  g.t.game.bar.DontSelectTrap();
  // The flash goes out during a frame after disarming, so one has to run before the check.
  g.t.Step();
  EXPECT_FALSE(g.flash.IsActiveSelf());
}

TEST(LightningControlTest, ASecondBoltBeforeTheFirstBlastDrawsBothBlastsToItsPoint) {
  LightningGame g;
  // A tap takes two frames, so the second lands 0.5 after the first. The cooldown must be shorter
  // than that for it to count, and the delay longer for the first blast to be still pending.
  g.Bar().cooldown[LightningGame::kId] = 0.25f;
  g.lightning._DelayExplode = 1.0f;
  const Vec3 first(-5.0f, 0.0f, 0.0f);
  const Vec3 second(5.0f, 0.0f, 0.0f);
  GameObject& atFirst = g.t.MakeProbe(first + Vec3(0.0f, 0.5f, 0.0f));
  GameObject& atSecond = g.t.MakeProbe(second + Vec3(0.0f, 0.5f, 0.0f));
  const double one = g.t.TapGround(first);
  const double two = g.t.TapGround(second);
  ASSERT_EQ(two, one + 0.5);
  std::vector<double> seen = g.BlastsUntil(atSecond, one, one + 3.0);
  // Times count from the first tap: 0 + 1.0 for its own blast and 0.5 + 1.0 for the second. Both
  // reach the probe at the second point because the newer bolt replaced the strike position before
  // either went off.
  EXPECT_EQ(seen, (std::vector<double>{1.0, 1.5}));
  EXPECT_FALSE(TrapGame::TakeBlast(atFirst));
}

TEST(LightningControlTest, AResetCancelsThePendingStrikeAndHidesTheBolt) {
  LightningGame g;
  const Vec3 point(0.0f, 0.0f, 2.0f);
  GameObject& probe = g.t.MakeProbe(point + Vec3(0.0f, 0.5f, 0.0f));
  const double tapped = g.t.TapGround(point);
  // The tap's second frame ends 0.25 after the strike, before the 0.5 delay is over. Otherwise the
  // reset would have nothing left to cancel.
  ASSERT_LT(g.t.Now(), tapped + LightningGame::kDelay);
  g.lightning.ResetALL();
  EXPECT_FALSE(g.bolt.IsActiveSelf());
  EXPECT_TRUE(g.lightning._CanCreate);
  EXPECT_TRUE(g.BlastsUntil(probe, tapped, tapped + 3.0).empty());
}

TEST(LightningControlTest, EveryUseDoesTheFramesBookkeeping) {
  LightningGame g;
  // The tap is passed as a callable, so the helper decides when it runs.
  test_support::ExpectOneUse(g.t, g.lightning, {2.0f, 3}, [&] { return g.t.TapGround(Vec3(1.0f, 0.0f, 1.0f)); });
}

}  // namespace
}  // namespace traps
