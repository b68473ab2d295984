/*
 * Drives one trap through sticking bombs by tap and setting them off by button, and checks what
 * each step leaves in the trap, the bar, the tallies and the debris around it. Each test builds
 * its own armed game; taps go through scripted input and run two frames, while the button is
 * clicked directly and runs none. Blasts are seen through probes: a blast marks a probe loose, and
 * reading the mark puts it back to rest.
 */
#include "traps/attached_bomb.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_record.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// Ground points far enough apart that one bomb's blast reaches only its own probe.
const std::vector<Vec3> kSpots = {{-6.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 4.0f}, {6.0f, 0.0f, -1.0f}, {-3.0f, 0.0f, 6.0f}, {4.0f, 0.0f, -6.0f}};

/// The attached bomb as the game builds it, in the trap game on trap (1, 1) with a trial granted,
/// armed: blasts of radius 1, half a second apart.
struct StickyGame {
  static constexpr int kType = 1;
  static constexpr int kId = 1;
  static constexpr float kRate = 0.5f;

  // Must stay declared before the bomb: members are initialised in declaration order, and the bomb
  // is built into this game's world.
  TrapGame t;
  AttachedBomb& bomb;

  explicit StickyGame(int pool = 5)
      : bomb(test_support::BuildFromRecord<AttachedBomb>(
            t.world, content::BuildAttachedBomb,
            R"({"PoolSize": )" + std::to_string(pool) +
                R"(, "RateActivateBomb": 0.5, "ExplodeRadius": 1, "ExplodeForce": 0.1, "ExplosionAudio": 1, "LoopAudio": 11})")) {
    // Type and id are set before the trap's first frame. Arming comes last, after the reset and
    // the trial grant.
    bomb._Type = kType;
    bomb._ID = kId;
    t.Step();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  SelectUI& Bar() { return t.game.bar._UI[kType]; }
  [[nodiscard]] float UsePoints() const { return t.game.summary._Amount[3]; }
  [[nodiscard]] int TrialsLeft() const { return t.game.shop._Infor[kType].remaining[kId]; }
  [[nodiscard]] bool ButtonShown() const { return bomb._ActivateButton->IsActiveSelf(); }
  /// Presses the detonate button.
  void Press() { test_support::ShopGame::Click(bomb._ActivateButton->GetComponent<platform::Button>()); }
  /// Sticks a bomb on each of the first `count` spots; a probe just above each.
  std::vector<GameObject*> StickOnSpots(std::size_t count) {
    // Spots are indexed unchecked, so the count may be at most 5. A probe floats 0.3 above its
    // bomb, inside the blast radius of 1, while the closest two spots, the second and fourth, are
    // about 3.6 apart. Probes are not on the ground layer, so they cannot catch a later tap.
    std::vector<GameObject*> probes;
    for (std::size_t k = 0; k < count; ++k) {
      t.TapGround(kSpots[k]);
      probes.push_back(&t.MakeProbe(kSpots[k] + Vec3(0.0f, 0.3f, 0.0f)));
    }
    return probes;
  }
  [[nodiscard]] int ShownBombs() const {
    // Counts over the whole pool, so it also catches a bomb left visible after leaving the list of
    // stuck ones.
    int shown = 0;
    for (const GameObject* b : bomb._Bombs) shown += b->IsActiveSelf() ? 1 : 0;
    return shown;
  }
};

// Looks across every trap type, so zero means that nothing at all is armed, not just that this
// trap is disarmed.
int ArmedCount(const SelectTrap& bar) {
  int armed = 0;
  for (const SelectUI& ui : bar._UI) {
    for (const bool active : ui.active) armed += active ? 1 : 0;
  }
  return armed;
}

TEST(AttachedBombTest, EachTapSticksOneBombWhereItLandsAndCountsItAsAUseOfItsOwn) {
  // One bomb, and then as many as the default pool holds.
  for (const std::size_t count : {std::size_t{1}, std::size_t{5}}) {
    SCOPED_TRACE(count);
    StickyGame g;
    const float points = g.UsePoints();
    const float achievement = g.t.AchievementCount(1);
    const float mission = g.t.TrapsUsedMission();
    const std::size_t events = g.t.EventCount();
    const int trials = g.TrialsLeft();
    EXPECT_FALSE(g.ButtonShown());

    g.StickOnSpots(count);
    // Stops the test here on a mismatch, since the loop below indexes the list by spot.
    ASSERT_EQ(g.bomb._BombsActive.size(), count);
    for (std::size_t k = 0; k < count; ++k) {
      const GameObject& stuck = *g.bomb._BombsActive[k];
      EXPECT_TRUE(stuck.IsActiveSelf());
      EXPECT_LT(glm::distance(stuck.GetPosition(), kSpots[k]), 1e-3f) << k;
    }
    EXPECT_TRUE(g.ButtonShown());
    // One use per bomb: points 1 and achievement 1 each, the use event each, mission 1 once.
    EXPECT_EQ(g.UsePoints(), points + static_cast<float>(count));
    EXPECT_EQ(g.t.AchievementCount(1), achievement + static_cast<float>(count));
    EXPECT_EQ(g.t.EventCount(), events + count);
    EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(StickyGame::kType, StickyGame::kId)));
    // The mission counts distinct traps, so five bombs move it by one just as a single bomb does.
    EXPECT_EQ(g.t.TrapsUsedMission(), mission + 1.0f);
    // No trial use, no overlay, no cooldown until the bombs are set off.
    EXPECT_EQ(g.TrialsLeft(), trials);
    EXPECT_FALSE(g.Bar().cooldownImage[StickyGame::kId]->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(g.bomb._CanCreate);
    EXPECT_TRUE(g.bomb._CanAttach);
  }
}

TEST(AttachedBombTest, TheButtonSetsTheBombsOffOneByOneInStickingOrderAndSpendsOneTrialUse) {
  const struct {
    std::size_t bombs;
    float rate;
  } cases[] = {{1, 0.5f}, {3, 0.5f}, {3, 0.75f}, {5, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bombs << " bombs, " << c.rate << " s apart");
    StickyGame g;
    // Replaces the record's pause before the press, so the whole series runs at the case's rate.
    g.bomb._RateActivateBomb = c.rate;
    const std::vector<GameObject*> probes = g.StickOnSpots(c.bombs);
    const int trials = g.TrialsLeft();
    const float points = g.UsePoints();

    const double pressed = g.t.Now();
    g.Press();
    EXPECT_EQ(g.TrialsLeft(), trials - 1);
    EXPECT_FALSE(g.ButtonShown());
    EXPECT_FALSE(g.bomb._CanAttach);
    // One list of times per bomb, so a missing, repeated or late blast all show up as a
    // difference.
    std::vector<std::vector<double>> blasts(c.bombs);
    double attachAgain = -1.0;
    for (;;) {
      // Probes are read before the first step because the first bomb goes off within the press
      // itself, at time 0. With 3 bombs 0.75 apart, the blasts come at 0, 0.75 and 1.5, and
      // sticking is allowed again at 2.25.
      for (std::size_t k = 0; k < c.bombs; ++k) {
        if (TrapGame::TakeBlast(*probes[k])) blasts[k].push_back(g.t.Now() - pressed);
      }
      if (g.bomb._CanAttach) {
        attachAgain = g.t.Now() - pressed;
        break;
      }
      // Gives up after 10 seconds, far beyond the longest case; the time then stays at -1 and the
      // check below fails instead of the loop hanging.
      if (g.t.Now() > pressed + 10.0) break;
      g.t.Step();
    }
    for (std::size_t k = 0; k < c.bombs; ++k) {
      EXPECT_EQ(blasts[k], std::vector<double>{static_cast<double>(k) * c.rate}) << "bomb " << k;
    }
    // Taps stick bombs again one pause after the last blast.
    EXPECT_DOUBLE_EQ(attachAgain, static_cast<double>(c.bombs) * c.rate);
    EXPECT_EQ(g.ShownBombs(), 0);
    EXPECT_TRUE(g.bomb._BombsActive.empty());
    // Points were counted when the bombs were stuck, so setting them off adds none.
    EXPECT_EQ(g.UsePoints(), points);
    EXPECT_EQ(g.TrialsLeft(), trials - 1);
  }
}

TEST(AttachedBombTest, TapsWhileTheBombsGoOffStickNothing) {
  StickyGame g;
  g.StickOnSpots(3);
  g.Press();
  g.t.TapGround(kSpots[3]);
  EXPECT_EQ(g.UsePoints(), 3.0f);
  // The tap's two frames last one pause: the first bomb went off at the press, the second now.
  EXPECT_EQ(g.bomb._BombsActive.size(), 1u);
  EXPECT_FALSE(g.ButtonShown());
  // The third blast is due 0.5 s from here and sticking returns at 1.0 s, so 2 s is enough for the
  // next tap to stick.
  g.t.game.StepTo(g.t.Now() + 2.0);
  g.t.TapGround(kSpots[3]);
  EXPECT_EQ(g.bomb._BombsActive.size(), 1u);
  EXPECT_TRUE(g.ButtonShown());
}

TEST(AttachedBombTest, AStuckBombRidesWhatItIsStuckTo) {
  const struct {
    const char* name;
    bool falls;
  } cases[] = {{"moved and turned", false}, {"falling", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StickyGame g;
    GameObject& block = g.t.world.GetActiveScene().CreateObject("Block");
    block.SetLayer(TrapGame::kGroundLayer);
    block.SetPosition({2.0f, 6.0f, 1.0f});
    block.AddComponent<platform::BoxCollider>(Vec3(2.0f));
    platform::RigidBodySettings settings;
    // Kinematic at first, so the block hangs still while the bomb is stuck to it; the falling case
    // lets go of it later.
    settings.kinematic = true;
    auto& body = block.AddComponent<platform::RigidBody>(settings);
    g.t.Step();
    g.t.Tap(g.t.ScreenOf({2.5f, 7.0f, 1.5f}));
    ASSERT_EQ(g.bomb._BombsActive.size(), 1u);
    const GameObject& stuck = *g.bomb._BombsActive[0];
    const Vec3 offset = stuck.GetPosition() - block.GetPosition();
    // The block is 2 wide and centred at (2, 6, 1), so its top is at y = 7 and the tapped point
    // lies (0.5, 1, 0.5) from its centre.
    EXPECT_LT(glm::distance(offset, Vec3(0.5f, 1.0f, 0.5f)), 1e-3f);
    // Its back flat on the top face: it points into the block.
    EXPECT_LT(glm::distance(stuck.GetForward(), -block.GetUp()), 1e-3f);
    // The bomb's rotation relative to the block, kept to compare after the move.
    const platform::Quat turn = glm::inverse(block.GetRotation()) * stuck.GetRotation();

    if (c.falls) {
      body.SetKinematic(false);
    } else {
      block.SetPositionAndRotation({-3.0f, 4.0f, 2.0f}, platform::FromEuler({0.0f, 90.0f, 30.0f}));
    }
    g.t.Step(2);
    // Makes sure the block really fell; otherwise the checks below would pass on a block that
    // stayed put.
    if (c.falls) {
      EXPECT_LT(block.GetPosition().y, 5.5f);
    }
    // The offset was taken while the block was unrotated, so it also serves as a point in the
    // block's own space.
    EXPECT_LT(glm::distance(stuck.GetPosition(), block.TransformPoint(offset)), 1e-3f);
    EXPECT_LT(glm::distance(stuck.GetForward(), -block.GetUp()), 1e-3f) << "turned with the block";
    // Catches a twist about the forward axis, which the check above cannot see. The absolute value
    // is needed because a quaternion and its negative are the same rotation; 0.9999 allows about
    // 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(stuck.GetRotation(), block.GetRotation() * turn)), 0.9999f);
  }
}

TEST(AttachedBombTest, WithThePoolAllStuckATapSticksNothingButBringsTheButtonBack) {
  StickyGame g(2);
  // Three taps on a pool of two: the third finds no free bomb and earns no point.
  g.StickOnSpots(3);
  EXPECT_EQ(g.bomb._BombsActive.size(), 2u);
  EXPECT_EQ(g.UsePoints(), 2.0f);
  // Hidden by hand so that the next tap has to be what shows it again.
  g.bomb._ActivateButton->SetActive(false);
  g.t.TapGround(kSpots[4]);
  EXPECT_TRUE(g.ButtonShown());
  EXPECT_EQ(g.bomb._BombsActive.size(), 2u);
  EXPECT_EQ(g.UsePoints(), 2.0f);
}

TEST(AttachedBombTest, ATapOnNothingSticksNothingAndCountsNothing) {
  StickyGame g;
  const std::size_t events = g.t.EventCount();
  g.t.Tap(TrapGame::EmptySky());
  EXPECT_TRUE(g.bomb._BombsActive.empty());
  EXPECT_FALSE(g.ButtonShown());
  EXPECT_EQ(g.UsePoints(), 0.0f);
  EXPECT_EQ(g.t.EventCount(), events);
}

TEST(AttachedBombTest, AResetClearsTheStuckBombsAndTheBlastsStillToCome) {
  const struct {
    const char* name;
    bool pressed;
  } cases[] = {{"while sticking", false}, {"between two blasts", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StickyGame g;
    const std::vector<GameObject*> probes = g.StickOnSpots(3);
    if (c.pressed) {
      // The first bomb goes off at the press and the second is due 0.5 s later, so one frame on,
      // the reset falls between them. Reading the probes discards the first blast's mark, leaving
      // only blasts after the reset to be seen below.
      g.Press();
      g.t.Step();
      for (GameObject* probe : probes) TrapGame::TakeBlast(*probe);
    }
    g.t.game.bar.ResetALL();  // the bar's reset event resets the trap
    EXPECT_EQ(g.ShownBombs(), 0);
    EXPECT_TRUE(g.bomb._BombsActive.empty());
    EXPECT_FALSE(g.ButtonShown());
    EXPECT_TRUE(g.bomb._CanAttach);
    // A stuck bomb follows what it is stuck to, so a reset must bring each one back under the
    // trap.
    for (const GameObject* stray : g.bomb._Bombs) EXPECT_EQ(stray->GetParent(), &g.bomb.GetGameObject());
    // Longer than the remaining blasts would have taken, so any that survived the reset would have
    // marked a probe.
    g.t.game.StepTo(g.t.Now() + 3.0);
    for (GameObject* probe : probes) EXPECT_FALSE(TrapGame::TakeBlast(*probe));
    // The bar is armed again before the tap that shows the trap still works.
    g.t.game.bar.Select(StickyGame::kType, StickyGame::kId);
    g.t.TapGround(kSpots[0]);
    EXPECT_EQ(g.bomb._BombsActive.size(), 1u);
  }
}

TEST(AttachedBombTest, ATapOnceTheTrapIsNoLongerUsableDisarmsTheBarAndLeavesTheBombsStuck) {
  StickyGame g;
  g.StickOnSpots(2);
  // Takes the trial uses away directly, with two bombs already stuck.
  g.t.game.shop._Infor[StickyGame::kType].remaining[StickyGame::kId] = 0;
  g.t.TapGround(kSpots[2]);
  EXPECT_EQ(ArmedCount(g.t.game.bar), 0);
  EXPECT_EQ(g.bomb._BombsActive.size(), 2u);
  EXPECT_TRUE(g.ButtonShown());
  // The button still works without a trial use left: the two bombs go off at 0 and 0.5 s, within
  // the second that follows.
  g.Press();
  g.t.game.StepTo(g.t.Now() + 1.0);
  EXPECT_EQ(g.ShownBombs(), 0);
}

}  // namespace
}  // namespace traps
