/*
 * Checks a linked pair of black holes in a simulated game: one tap opens an entry and an exit
 * above it, later taps move the two in turn, and debris drawn into the entry leaves through the
 * exit. PairGame builds and arms the trap, and the tests press ground points, step time and read
 * the holes, the held debris and the sounds. PressGround returns the time of the press, from which
 * the cooldown, the blasts and the 4 s life are measured. Whose turn it is to move outlives both a
 * pair and a reset.
 */
#include "traps/black_hole_duo.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "content/models/black_hole_models.hpp"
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

/// The hole pair in the trap game on trap (4, 0), armed: holes of radius 2 that pass on what
/// comes within 1 of the entry, blast every second and live 4 s, with a cooldown of 0.5 s.
/// Sounds 1 and 2 (the loops) and 3 (a blast, played at every blast).
struct PairGame {
  static constexpr int kType = 4;
  static constexpr int kId = 0;
  static constexpr int kTick = 3;

  // The order of these members matters: the sounds and the root object are made from `t`, and the
  // trap is added to `root`.
  TrapGame t;
  test_support::TrapSounds sounds{t, 4};
  GameObject& root = t.world.GetActiveScene().CreateObject("Hole Pair");
  BlackHoleDuo& trap = root.AddComponent<BlackHoleDuo>();

  PairGame() {
    trap._FX1 = &content::BuildBlackHoleEntry(root, 2.0f);
    trap._FX2 = &content::BuildBlackHoleExit(root, 2.0f);
    trap._Type = kType;
    trap._ID = kId;
    trap._Radius = 2.0f;
    trap._DistanceToTeleport = 1.0f;
    trap._SuctionForce = 60.0f;
    trap._PushForce = 600.0f;
    trap._HitDamageRate = 1.0f;
    trap._LifeTime = 4.0f;
    trap._ExplodeForce = 1.0f;
    trap._LoopAudio = {1, 2};
    trap._ExplosionAudio = kTick;
    trap._ExplosionAudioRate = 100;
    t.Step();
    t.debrisOwner.SetupALL();
    t.game.bar.ResetALL();  // the level starts
    // Five uses outlast the tests, which open at most two pairs each, so a refused tap is never
    // for want of uses.
    t.game.shop._Infor[kType].remaining[kId] = 5;
    // Set after the reset and well below the 4 s life, so taps can still reach an open pair once
    // the cooldown ends.
    t.game.bar._UI[kType].cooldown[kId] = 0.5f;
    t.game.bar.Select(kType, kId);
  }

  GameObject& Entry() const { return *trap._FX1; }
  GameObject& Exit() const { return *trap._FX2; }
};

TEST(BlackHoleDuoTest, ATapOpensTheEntryThereAndTheExitAboveItAndCountsAUseWithoutTheOverlay) {
  PairGame g;
  const Vec3 point(1.0f, 0.0f, -2.0f);
  g.t.PressGround(point);
  ASSERT_TRUE(g.Entry().IsActiveSelf());
  ASSERT_TRUE(g.Exit().IsActiveSelf());
  EXPECT_LT(glm::distance(g.Entry().GetPosition(), point), 1e-3f);
  // Height and depth of the exit are fixed relative to the entry, but sideways it may lie anywhere
  // up to kExitAside on either side, so x is only bounded.
  const Vec3 exit = g.Exit().GetPosition() - g.Entry().GetPosition();
  EXPECT_NEAR(exit.y, BlackHoleDuo::kExitAbove, 1e-4f);
  EXPECT_NEAR(exit.z, 0.0f, 1e-4f);
  EXPECT_LE(std::abs(exit.x), BlackHoleDuo::kExitAside);
  EXPECT_TRUE(g.sounds.Playing(1));
  EXPECT_TRUE(g.sounds.Playing(2));
  EXPECT_EQ(g.t.game.summary._Amount[3], 20.0f);
  EXPECT_EQ(g.t.AchievementCount(5), 1.0f);
  EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(PairGame::kType, PairGame::kId)));
  // The cooldown is running, as `_CanCreate` shows below, yet its overlay stays hidden.
  EXPECT_FALSE(g.t.game.bar._UI[PairGame::kType].cooldownImage[PairGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(g.trap._CanCreate);
}

TEST(BlackHoleDuoTest, LaterTapsMoveTheEntryAndTheExitInTurnAcrossPairsAndNeverDuringTheCooldown) {
  PairGame g;
  const double opened = g.t.PressGround({0.0f, 0.0f, 0.0f});
  // During the cooldown a tap does nothing.
  g.t.PressGround({5.0f, 0.0f, 5.0f});
  EXPECT_LT(glm::length(g.Entry().GetPosition()), 1e-3f);
  g.t.game.StepTo(opened + 0.5);
  // The turn starts at the entry and passes on with each move: entry, exit, entry. That leaves it
  // at the exit when this pair closes, which the last tap of the test relies on.
  const struct {
    Vec3 point;
    bool movesExit;
  } taps[] = {{{3.0f, 0.0f, 0.0f}, false}, {{-3.0f, 0.0f, 1.0f}, true}, {{0.0f, 0.0f, -4.0f}, false}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.point.x);
    GameObject& moved = tap.movesExit ? g.Exit() : g.Entry();
    // Saved before the tap and compared exactly afterwards, since moving one hole must leave the
    // other untouched.
    const Vec3 other = (tap.movesExit ? g.Entry() : g.Exit()).GetPosition();
    g.t.PressGround(tap.point);
    EXPECT_LT(glm::distance(moved.GetPosition(), tap.point), 1e-3f);
    EXPECT_EQ((tap.movesExit ? g.Entry() : g.Exit()).GetPosition(), other);
  }
  EXPECT_EQ(g.t.game.summary._Amount[3], 20.0f) << "moving a hole is no use";
  // Moving holes does not lengthen the pair's life.
  g.t.game.StepTo(opened + 4.0);
  EXPECT_FALSE(g.Entry().IsActiveSelf());
  EXPECT_FALSE(g.Exit().IsActiveSelf());
  // The next pair's first move goes on from where the turn stood: the exit.
  g.t.PressGround({0.0f, 0.0f, 0.0f});
  // Waits out the new pair's cooldown; a tap made sooner would do nothing and the exit would not
  // move.
  g.t.game.StepTo(g.t.Now() + 0.5);
  g.t.PressGround({4.0f, 0.0f, 2.0f});
  EXPECT_LT(glm::distance(g.Exit().GetPosition(), Vec3(4.0f, 0.0f, 2.0f)), 1e-3f);
}

// The exit opens overlapping the entry on screen; both must read: the exit's disc stands in front
// of the entry's, and each disc shows where its own hole is, off the middle of the view too.
TEST(BlackHoleDuoTest, TheExitsDiscStandsInFrontOfTheEntrysAndEachDiscShowsAtItsOwnHole) {
  PairGame g;
  const Vec3 eye = g.t.camera.GetGameObject().GetPosition();
  const struct {
    const char* moment;
    Vec3 tap;
    double after;
  } taps[] = {{"a pair just opened", {6.0f, 0.0f, -4.0f}, 0.0}, {"its entry moved", {-5.0f, 0.0f, 7.0f}, 0.5}};
  // Set by the first row, so the second row's tap comes 0.5 s after the opening, when the cooldown
  // is over and a tap moves a hole instead of being ignored.
  double opened = 0.0;
  for (const auto& c : taps) {
    SCOPED_TRACE(c.moment);
    g.t.game.StepTo(opened + c.after);
    const double pressed = g.t.PressGround(c.tap);
    if (c.after == 0.0) opened = pressed;
    g.t.Step();  // the discs turn to the camera every frame
    const GameObject& entryDisc = *g.Entry().GetChild(1);
    const GameObject& exitDisc = *g.Exit().GetChild(1);
    EXPECT_LT(glm::distance(exitDisc.GetPosition(), eye), glm::distance(entryDisc.GetPosition(), eye));
    for (const GameObject* hole : {&g.Entry(), &g.Exit()}) {
      // A disc may stand nearer the camera than its hole but must stay on the same line of sight,
      // to within half a pixel.
      EXPECT_LT(glm::distance(g.t.ScreenOf(hole->GetChild(1)->GetPosition()), g.t.ScreenOf(hole->GetPosition())), 0.5f)
          << hole->GetName();
    }
  }
  EXPECT_LT(glm::distance(g.Entry().GetPosition(), taps[1].tap), 1e-3f) << "the second tap moved the entry";
}

TEST(BlackHoleDuoTest, DebrisDrawnToTheEntrysCentreComesOutOfTheExitFlyingOnTheWayItWent) {
  PairGame g;
  const Vec3 point(0.0f, 0.0f, -3.0f);
  GameObject& probe = g.t.MakeProbe(point + Vec3(0.0f, 0.3f, 4.0f));
  g.t.PressGround(point);
  ASSERT_TRUE(IsHeldOn(probe, *g.Entry().GetChild(0)));
  Vec3 inward{0.0f};
  for (int frame = 0; frame < 40 && probe.GetParent() == g.Entry().GetChild(0); ++frame) {
    // Read before each step, so `inward` ends as the last velocity the probe had while held. Once
    // it has passed through, the hold no longer has an entry 0 for it.
    inward = g.trap.GetHold().GetVelocity(0);
    g.t.Step();
  }
  ASSERT_TRUE(IsLooseDebris(probe));
  EXPECT_LT(glm::distance(probe.GetPosition(), g.Exit().GetPosition()), 1.0f);
  g.t.Step();  // the push comes with the next physics step
  const Vec3 velocity = probe.GetComponent<platform::RigidBody>()->GetVelocity();
  // A dot product of 0.95 allows about 18 degrees between the way in and the way out. The speed
  // must be greater than before because the push adds to what the debris carried.
  EXPECT_GT(glm::dot(platform::Normalize(velocity), platform::Normalize(inward)), 0.95f);
  EXPECT_GT(glm::length(velocity), glm::length(inward));
}

TEST(BlackHoleDuoTest, BothHolesBlastAtTheirPeriodWhileShownAndAResetLetsGoOfTheEntrysDebris) {
  PairGame g;
  const Vec3 point(0.0f, 0.0f, -3.0f);
  std::vector<GameObject*> probes;
  for (int k = 0; k < 3; ++k) probes.push_back(&g.t.MakeProbe(point + Vec3(0.3f * k, 0.3f, 5.0f + k)));
  const double opened = g.t.PressGround(point);
  ASSERT_EQ(g.trap.GetHold().GetCount(), probes.size());
  // Discards any blast sound noted so far, so the list below holds only blasts after the opening.
  g.sounds.TakePlayed(PairGame::kTick);
  std::vector<double> blasts;
  // Runs past the close at 4 s, so a blast due at 4 or 5 s would be recorded and make the count
  // wrong.
  while (g.t.Now() < opened + 5.5) {
    g.t.Step();
    if (g.sounds.TakePlayed(PairGame::kTick)) blasts.push_back(g.t.Now() - opened);
  }
  const std::vector<double> expected{1.0, 2.0, 3.0};
  ASSERT_EQ(blasts.size(), expected.size()) << "none once the pair has closed at 4 s";
  for (std::size_t k = 0; k < blasts.size(); ++k) EXPECT_NEAR(blasts[k], expected[k], 0.02);

  const double second = g.t.PressGround(point + Vec3(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(g.Entry().IsActiveSelf());
  ASSERT_LT(g.t.Now() - second, 0.5);
  // The reset must keep whose turn it is, so the value is saved here and compared at the end.
  const bool turn = g.trap._SetupFX2;
  // Puts the probes back 5 ahead of the new entry, which stands 1 further along Z than the first,
  // so the next frame's sweep can catch them before the reset.
  for (GameObject* probe : probes) probe->SetPosition(point + Vec3(0.0f, 0.3f, 6.0f));
  g.t.Step();
  g.t.game.bar.ResetALL();
  EXPECT_FALSE(g.Entry().IsActiveSelf());
  EXPECT_FALSE(g.Exit().IsActiveSelf());
  EXPECT_EQ(g.trap.GetHold().GetCount(), 0u);
  EXPECT_EQ(g.Entry().GetChild(0)->GetChildCount(), 0u);
  // Asks only that no probe still hangs on the entry, whatever else became of it.
  for (GameObject* probe : probes) EXPECT_NE(probe->GetParent(), g.Entry().GetChild(0));
  EXPECT_TRUE(g.trap._CanCreate);
  EXPECT_EQ(g.trap._SetupFX2, turn);
}

}  // namespace
}  // namespace traps
