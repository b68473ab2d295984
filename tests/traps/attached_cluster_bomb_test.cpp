/*
 * Drives the attached cluster bomb through a simulated game and checks each stage: a ground tap
 * drops the parent, the parent bursts near the tapped point into its pooled children, and the
 * children go off or fly on. ClusterGame builds and arms the trap; the tests then tap, step frames
 * and read the trap's fields, its child objects and the shop, bar and summary. Frames must be
 * stepped between a tap and the burst. Tuning fields are overridden after construction but before
 * the tap they are meant to affect.
 */
#include "traps/attached_cluster_bomb.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/rigid_body.hpp"
#include "platform/ui/image.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_record.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The attached cluster bomb as the game builds it, in the trap game on trap (2, 0) with a trial
/// granted, armed: the parent falls from 12 above the tap and bursts 4 above it.
struct ClusterGame {
  static constexpr int kType = 2;
  static constexpr int kId = 0;

  // Declared before `bomb` because members are initialised in declaration order and `bomb` is
  // built in this game's world.
  TrapGame t;
  AttachedClusterBomb& bomb;

  explicit ClusterGame(int children = 6)
      : bomb(test_support::BuildFromRecord<AttachedClusterBomb>(
            t.world, content::BuildAttachedClusterBomb,
            R"({"ChildCount": )" + std::to_string(children) +
                R"(, "LimitY": 12, "DistanceSplit": 4, "AngleSplit": 0, "ChildSpeedMin": 8, "ChildSpeedMax": 8,
                "HitDistance": 2.5, "ExplodeRadius": 3, "ExplodeForce": 0.1, "ExplosionAudio": 0, "SplitAudio": 10})")) {
    // The record carries neither the type nor the id, so both are set here before the first frame
    // runs.
    bomb._Type = kType;
    bomb._ID = kId;
    t.Step();
    t.game.bar.ResetALL();
    // The grant and the selection follow the reset, so the trap is armed when the constructor
    // returns.
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  // Counts the active children. Those that are not out stay in `_Bombs` inactive, so the list's
  // size does not tell how many are flying.
  [[nodiscard]] int Flying() const {
    int shown = 0;
    for (const GameObject* child : bomb._Bombs) shown += child->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  /// Runs frames until the parent bursts; false when it does not within `frames`.
  bool StepUntilBurst(int frames = 40) {
    // The parent is checked before each step, so with no parent out this returns true at once; tap
    // first, or the result means nothing.
    for (int k = 0; k < frames && bomb._ParentBomb->IsActiveSelf(); ++k) t.Step();
    return !bomb._ParentBomb->IsActiveSelf();
  }
};

TEST(AttachedClusterBombTest, ATapDropsTheParentFromAboveThePointAndCountsAFullUse) {
  ClusterGame g;
  // Uses and achievements are read before the tap because the checks below are on the change, not
  // on a fixed total.
  const int trials = g.t.game.shop._Infor[ClusterGame::kType].remaining[ClusterGame::kId];
  const float achievement = g.t.AchievementCount(1);
  const Vec3 point(2.0f, 0.0f, -3.0f);
  g.t.TapGround(point);
  const GameObject& parent = *g.bomb._ParentBomb;
  ASSERT_TRUE(parent.IsActiveSelf());
  EXPECT_LT(glm::distance(g.bomb._Target, point), 1e-3f);
  EXPECT_NEAR(parent.GetPosition().x, point.x, 1e-3f);
  EXPECT_NEAR(parent.GetPosition().z, point.z, 1e-3f);
  EXPECT_LT(parent.GetPosition().y, 12.0f);  // falling under gravity
  EXPECT_LT(parent.GetComponent<platform::RigidBody>()->GetVelocity().y, 0.0f);
  EXPECT_EQ(g.t.game.summary._Amount[3], 5.0f);
  EXPECT_EQ(g.t.AchievementCount(1), achievement + 1.0f);
  EXPECT_EQ(g.t.game.shop._Infor[ClusterGame::kType].remaining[ClusterGame::kId], trials - 1);
  EXPECT_TRUE(g.t.game.bar._UI[ClusterGame::kType].cooldownImage[ClusterGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(g.bomb._CanCreate);
}

TEST(AttachedClusterBombTest, TheParentBurstsIntoEveryChildWithinTheSplitDistanceAndTheyFlyOutAroundTheirHeadings) {
  const struct {
    int children;
    float angle;
    float speedMin, speedMax;
  } cases[] = {{1, 0.0f, 8.0f, 8.0f}, {6, 0.0f, 8.0f, 8.0f}, {12, 30.0f, 6.0f, 10.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.children << " children, angle " << c.angle);
    ClusterGame g(c.children);
    g.bomb._AngleSplit = c.angle;
    g.bomb._ChildSpeedMin = c.speedMin;
    g.bomb._ChildSpeedMax = c.speedMax;
    g.bomb._HitDistance = 0.0f;  // nothing stops them here
    const Vec3 point(1.0f, 0.0f, 2.0f);
    g.t.TapGround(point);
    Vec3 before = g.bomb._ParentBomb->GetPosition();
    // Keeps the parent's last position before the burst. The 10 s limit ends the loop if it never
    // bursts, and the assertion that follows then fails.
    while (g.bomb._ParentBomb->IsActiveSelf() && g.t.Now() < 10.0) {
      before = g.bomb._ParentBomb->GetPosition();
      g.t.Step();
    }
    ASSERT_FALSE(g.bomb._ParentBomb->IsActiveSelf());
    // These two checks bracket the burst: a frame earlier the parent was still more than 4 away,
    // and it ended at 4 or less, so it burst on the first frame within the split distance.
    EXPECT_GT(glm::distance(before, point), 4.0f);
    EXPECT_LE(glm::distance(g.bomb._ParentBomb->GetPosition(), point), 4.0f + 1e-3f);
    ASSERT_EQ(g.Flying(), c.children);
    // Two turns of up to the angle about perpendicular axes tilt a heading by at most acos(cos a *
    // cos a): 0 for 0 degrees, and about 41.4 degrees for 30, since 0.866 * 0.866 is 0.75.
    const float widest = std::acos(std::cos(glm::radians(c.angle)) * std::cos(glm::radians(c.angle)));
    for (const GameObject* child : g.bomb._Bombs) {
      // Set out from the parent this frame, turned to face the way it flies.
      EXPECT_LT(glm::distance(child->GetPosition(), g.bomb._ParentBomb->GetPosition()), 1e-3f);
      const Vec3 velocity = child->GetComponent<platform::RigidBody>()->GetVelocity();
      EXPECT_GE(glm::length(velocity), c.speedMin - 1e-3f);
      EXPECT_LE(glm::length(velocity), c.speedMax + 1e-3f);
      EXPECT_GT(glm::dot(child->GetForward(), platform::Normalize(velocity)), 0.9999f);
      // Rounding can put the dot product just past 1, where acos gives NaN and the comparison
      // would fail, hence the clamp.
      const float fromDown = std::acos(std::clamp(glm::dot(platform::Normalize(velocity), Vec3(0.0f, -1.0f, 0.0f)), -1.0f, 1.0f));
      EXPECT_LE(fromDown, widest + 1e-3f);
    }
  }
}

TEST(AttachedClusterBombTest, ChildrenGoOffWhereTheyStrikeAndStraysStayOutUntilTheNextBurst) {
  ClusterGame g;
  // A child going off at height 2.5 over the origin is about 2.66 from the probe (1.5 across, 2.2
  // down), inside the blast radius of 3.
  GameObject& probe = g.t.MakeProbe({1.5f, 0.3f, 0.0f});  // beside the children's way down
  g.t.TapGround({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(g.StepUntilBurst());
  for (int k = 0; k < 8 && g.Flying() > 0; ++k) g.t.Step();
  EXPECT_EQ(g.Flying(), 0);
  EXPECT_TRUE(TrapGame::TakeBlast(probe));
  for (const GameObject* child : g.bomb._Bombs) EXPECT_LE(child->GetPosition().y, 2.5f + 1e-3f);

  // With nothing to strike they fly on; the next burst relaunches every child, no more.
  g.bomb._HitDistance = 0.0f;
  g.t.game.StepTo(g.t.Now() + 4.0);  // the cooldown
  g.t.TapGround({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(g.StepUntilBurst());
  // This wait lets the second cooldown pass with the children still in flight, so the third tap
  // meets six strays.
  g.t.game.StepTo(g.t.Now() + 4.0);
  EXPECT_EQ(g.Flying(), 6);
  g.t.TapGround({3.0f, 0.0f, 3.0f});
  ASSERT_TRUE(g.StepUntilBurst());
  EXPECT_EQ(g.Flying(), 6);
  // Six flying and six listed together show that the strays were reused, not joined by new
  // children.
  EXPECT_EQ(g.bomb._Bombs.size(), 6u);
  for (const GameObject* child : g.bomb._Bombs) EXPECT_LT(glm::distance(child->GetPosition(), g.bomb._ParentBomb->GetPosition()), 1e-3f);
}

TEST(AttachedClusterBombTest, AResetClearsTheFallingParentAndTheFlyingChildrenAndTheCooldown) {
  const struct {
    const char* name;
    bool burst;
  } cases[] = {{"parent falling", false}, {"children flying", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClusterGame g;
    g.bomb._HitDistance = 0.0f;
    g.t.TapGround({0.0f, 0.0f, 0.0f});
    if (c.burst) {
      ASSERT_TRUE(g.StepUntilBurst());
    }
    g.t.game.bar.ResetALL();
    EXPECT_FALSE(g.bomb._ParentBomb->IsActiveSelf());
    EXPECT_EQ(g.Flying(), 0);
    EXPECT_TRUE(g.bomb._CanCreate);
    // Runs on so that a falling parent the reset had missed would have time to burst and show
    // children.
    g.t.Step(20);
    EXPECT_EQ(g.Flying(), 0);
    g.t.game.bar.Select(ClusterGame::kType, ClusterGame::kId);
    g.t.TapGround({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(g.bomb._ParentBomb->IsActiveSelf());
  }
}

}  // namespace
}  // namespace traps
