/*
 * Flies the cluster bomber and checks both stages of its load: a parent bomb released above the
 * tap, then the fan of child bombs it splits into. Whole runs go from Start through a tap to fine
 * frames, while the split tests take a parent straight from the pool and place it by hand. Parents
 * and children live in separate pools, and counting the active objects in each tells which stage
 * the run has reached. Start has to come before a pool slot is used, since it fills them.
 */
#include "traps/drop_cluster_bomb.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "support/built_trap_fixture.hpp"
#include "traps/plane_trap.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The cluster bomber as the game builds it, on the fixture's trap (1, 1): its bombers set out
/// 40 before the tapped point's line and 45 above the ground, and fly level toward +Z at kSpeed.
struct ClusterRun : test_support::BuiltTrap<DropClusterBomb> {
  static constexpr float kSpeed = 12.0f;

  ClusterRun() : BuiltTrap("DropClusterBomb", content::BuildDropClusterBomb, 1, 1, {0.0f, -40.0f, 5.0f}) {
    trap._LimitX = {0.0f, 0.0f};
    trap._LimitY = {0.0f, 0.0f};
    trap._ShootForce = kSpeed / t.world.GetClock().GetFixedDeltaTime();
  }
  // Works on either pool, but its slots must be filled, as each entry is dereferenced.
  [[nodiscard]] static int Shown(const std::vector<GameObject*>& pool) {
    int shown = 0;
    for (const GameObject* copy : pool) shown += copy->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  /// A parent bomb put at `position`, standing in for one in its fall.
  GameObject& Parent(Vec3 position) const {
    // The parent is left inactive: a test that wants the trap to update it must switch it on,
    // while Split can be called on it as it is.
    GameObject& parent = *trap._ParentBombs[0];
    parent.SetPosition(position);
    return parent;
  }
};

TEST(DropClusterBombTest, TheParentBombLeavesThePlaneAboveTheTapAndSplitsAtItsHeight) {
  ClusterRun g;
  g.trap._HeighSplit = 30.0f;
  g.Start();
  const Vec3 tap(2.0f, 0.0f, 1.0f);
  g.PressGround(tap);
  const GameObject& plane = g.trap._Planes[0]->GetGameObject();
  // Shared by both loops, so the flight and the fall together are bounded and a bomb that never
  // splits fails the test instead of hanging it.
  int frames = 0;
  while (ClusterRun::Shown(g.trap._ParentBombs) == 0 && frames++ < 1000) g.StepFine();
  ASSERT_EQ(ClusterRun::Shown(g.trap._ParentBombs), 1);
  const GameObject& parent = *g.trap._ParentBombs[0];
  // Released on the frame the plane's path reached the point above the tap, from its belly.
  EXPECT_NEAR(parent.GetPosition().x, tap.x, 1e-2f);
  EXPECT_NEAR(parent.GetPosition().z, tap.z, ClusterRun::kSpeed * ClusterRun::kFineFrame + 1e-2f);
  EXPECT_LT(glm::distance(parent.GetPosition(), plane.GetPosition() + Vec3(0.0f, -0.2f, 0.0f)), 1e-4f);
  // The zero vector serves as the mark for no drop pending. A waiting drop point carries the
  // flying height, so even a tap at the origin is not mistaken for it.
  EXPECT_EQ(g.trap._DropPosition[0], Vec3(0.0f)) << "marked as released";

  float lastHeight = parent.GetPosition().y;
  while (parent.IsActiveSelf() && frames++ < 2000) {
    EXPECT_EQ(ClusterRun::Shown(g.trap._Bombs), 0);
    lastHeight = parent.GetPosition().y;
    g.StepFine();
  }
  ASSERT_FALSE(parent.IsActiveSelf());
  // The height was taken before the last step, so the parent was still above 30 one frame before
  // it split and did not open early.
  EXPECT_GT(lastHeight, g.trap._HeighSplit);
  EXPECT_EQ(ClusterRun::Shown(g.trap._Bombs), g.trap._ChildBombsAmount);
  EXPECT_EQ(ClusterRun::Shown(g.trap._ParentBombs), 0);
  EXPECT_TRUE(plane.IsActiveSelf()) << "climbing away";
}

// A bomber that flies closer to what lies below than the split height: its parent bomb still
// falls clear of it before the fan opens, and no bomblet goes off on the plane above.
TEST(DropClusterBombTest, AParentReleasedUnderItsSplitHeightFallsClearOfItsPlaneFirst) {
  ClusterRun g;
  // The plane flies at 45, so the parent is below its split height from the moment it is released,
  // and only the clearance from the plane can hold the split back.
  g.trap._HeighSplit = 100.0f;
  g.Start();
  g.PressGround(Vec3(0.0f));
  int frames = 0;
  while (ClusterRun::Shown(g.trap._ParentBombs) == 0 && frames++ < 1000) g.StepFine();
  const GameObject& parent = *g.trap._ParentBombs[0];
  ASSERT_TRUE(parent.IsActiveSelf());
  const float released = parent.GetPosition().y;
  while (parent.IsActiveSelf() && frames++ < 2000) g.StepFine();
  ASSERT_FALSE(parent.IsActiveSelf());
  ASSERT_EQ(ClusterRun::Shown(g.trap._Bombs), g.trap._ChildBombsAmount);
  for (const GameObject* bomb : g.trap._Bombs) {
    if (bomb->IsActiveSelf()) {
      // Compared with the parent's height at release, not with the plane, which may have moved
      // since.
      EXPECT_LE(bomb->GetPosition().y, released - DropClusterBomb::kClearOfPlane + 1e-3f);
    }
  }
  // A few more frames give a child that met the plane the time to go off, which would lower the
  // count.
  for (int k = 0; k < 5; ++k) g.StepFine();
  EXPECT_EQ(ClusterRun::Shown(g.trap._Bombs), g.trap._ChildBombsAmount) << "a bomblet went off on its way out of the split";
}

TEST(DropClusterBombTest, TheSplitHeightIsMeasuredAboveWhatLiesBelow) {
  // A roof 20 high stands at x = 5; open ground lies at x = -5.
  const struct {
    // The roof top is at 20, so 49.5 and 29.5 are both 29.5 above what lies below and split at a
    // height of 30, while 50.5 and 30.5 are both 30.5 above it and do not.
    const char* what;
    Vec3 at;
    bool splits;
  } cases[] = {
      {"over the ground, just under the height", {-5.0f, 29.5f, 0.0f}, true},
      {"over the ground, just above it", {-5.0f, 30.5f, 0.0f}, false},
      {"over the roof, as high above it", {5.0f, 49.5f, 0.0f}, true},
      {"over the roof, higher above it", {5.0f, 50.5f, 0.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClusterRun g;
    g.trap._HeighSplit = 30.0f;
    GameObject& roof = g.t.world.GetActiveScene().CreateObject("Roof");
    roof.SetLayer(TrapGame::kGroundLayer);
    roof.SetPosition({5.0f, 10.0f, 0.0f});
    roof.AddComponent<platform::BoxCollider>(Vec3(4.0f, 20.0f, 4.0f));
    g.Start();
    GameObject& parent = g.Parent(c.at);
    // A kinematic body does not fall, so the height in the table is the one tested; half a unit
    // decides each case.
    parent.GetComponent<platform::RigidBody>()->SetKinematic(true);
    parent.SetActive(true);
    g.t.Step();
    EXPECT_EQ(!parent.IsActiveSelf(), c.splits);
    EXPECT_EQ(ClusterRun::Shown(g.trap._Bombs), c.splits ? g.trap._ChildBombsAmount : 0);
  }
}

TEST(DropClusterBombTest, ASplitFansItsChildrenAcrossXWithinTheSplitAngle) {
  const struct {
    float angle;
    int amount;
    std::size_t pool;
    int expected;
  } cases[] = {
      {0.0f, 8, 48, 8},    // straight down, every one
      {35.0f, 12, 48, 12}, // a fan
      {35.0f, 12, 5, 5},   // fewer children when the pool runs short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", amount " << c.amount << ", pool " << c.pool);
    ClusterRun g;
    // The pool is sized before Start, which fills the slots. Angle and amount are set afterwards
    // and are read when Split runs.
    g.trap._Bombs.assign(c.pool, nullptr);
    g.Start();
    g.trap._AngleSplit = c.angle;
    g.trap._ChildBombsAmount = c.amount;
    const Vec3 at(1.0f, 30.0f, -2.0f);
    g.trap.Split(g.Parent(at));
    int shown = 0;
    float leftmost = 0.0f, rightmost = 0.0f;
    for (const GameObject* bomb : g.trap._Bombs) {
      if (!bomb->IsActiveSelf()) continue;
      ++shown;
      EXPECT_LT(glm::distance(bomb->GetPosition(), at), 1e-4f);
      const Vec3 forward = bomb->GetForward();
      EXPECT_NEAR(forward.z, 0.0f, 1e-5f) << "across X only";
      // Zero is straight down, and the signs make a lean toward +X negative: a forward of (0.5,
      // -0.87, 0) gives about -30 degrees.
      const float tilt = glm::degrees(std::atan2(-forward.x, -forward.y));
      EXPECT_LE(std::abs(tilt), c.angle + 1e-3f);
      // Both extremes start at zero, so they end up on opposite sides only if children lean both
      // ways.
      leftmost = std::min(leftmost, tilt);
      rightmost = std::max(rightmost, tilt);
      const Vec3 velocity = bomb->GetComponent<platform::RigidBody>()->GetVelocity();
      EXPECT_GT(glm::dot(platform::Normalize(velocity), forward), 0.99999f);
      // The speed may differ from child to child, so only its range is checked, while its
      // direction must follow the nose.
      EXPECT_GE(glm::length(velocity), g.trap._ChildSpeedMin - 1e-3f);
      EXPECT_LE(glm::length(velocity), g.trap._ChildSpeedMax + 1e-3f);
    }
    EXPECT_EQ(shown, c.expected);
    if (c.angle > 0.0f) {
      EXPECT_LT(leftmost, 0.0f) << "some toward +X";
      EXPECT_GT(rightmost, 0.0f) << "some toward -X";
    }
  }
}

TEST(DropClusterBombTest, AChildBombGoesOffWhenWhatLiesAheadIsWithinItsHitDistance) {
  ClusterRun g;
  GameObject& probe = g.t.MakeProbe({0.0f, 0.5f, 0.0f});
  g.Start();
  // A single child without spread falls straight down onto the probe, so the distance ahead of it
  // is simply its height above the probe's top.
  g.trap._AngleSplit = 0.0f;
  g.trap._ChildBombsAmount = 1;
  g.trap._ExplodeRadius = 2.0f;
  g.trap.Split(g.Parent({0.0f, 20.0f, 0.0f}));
  GameObject& bomb = *g.trap._Bombs[0];
  float lastHeight = bomb.GetPosition().y;
  for (int frames = 0; bomb.IsActiveSelf() && frames < 600; ++frames) {
    lastHeight = bomb.GetPosition().y;
    g.StepFine();
    if (bomb.IsActiveSelf()) {
      // Turned along its flight as gravity bends it.
      const Vec3 velocity = bomb.GetComponent<platform::RigidBody>()->GetVelocity();
      EXPECT_GT(glm::dot(bomb.GetForward(), platform::Normalize(velocity)), 0.9999f);
      EXPECT_FALSE(TrapGame::TakeBlast(probe));
    }
  }
  ASSERT_FALSE(bomb.IsActiveSelf());
  // The probe below is what it met.
  const float probeTop = 0.5f + 0.5f * TrapGame::kProbeSide;
  // The two checks bracket the strike: one frame earlier the bomb was still farther off than its
  // hit distance, and on the frame it went off it was within it.
  EXPECT_GT(lastHeight - probeTop, g.trap._HitDistance);
  EXPECT_LE(bomb.GetPosition().y - probeTop, g.trap._HitDistance + 1e-3f);
  EXPECT_TRUE(TrapGame::TakeBlast(probe));
}

TEST(DropClusterBombTest, APlaneThatNeverComesWithinReachOfItsDropPointReleasesNothing) {
  ClusterRun g;
  // Sets how far the plane may stray before it is withdrawn, which is what ends the loop below.
  g.t.data.DistanceTrapOFF = 80.0f;
  g.Start();
  g.PressGround(Vec3(0.0f));
  GameObject& plane = g.trap._Planes[0]->GetGameObject();
  // Knocked a little to the side, it flies on parallel to its course, past the point.
  plane.SetPosition(plane.GetPosition() + Vec3(0.2f, 0.0f, 0.0f));
  int frames = 0;
  while (plane.IsActiveSelf() && frames++ < 3000) {
    EXPECT_EQ(ClusterRun::Shown(g.trap._ParentBombs), 0);
    g.StepFine();
  }
  EXPECT_FALSE(plane.IsActiveSelf()) << "it strayed out of range and went back to the pool";
  // The drop is still pending, as it was never marked as released.
  EXPECT_NE(g.trap._DropPosition[0], Vec3(0.0f));
  EXPECT_GT(plane.GetPosition().z, 40.0f) << "flew level, on past the point";
}

TEST(DropClusterBombTest, AFastPlaneStillReleasesOverThePointItPassesBetweenTwoFrames) {
  ClusterRun g;
  // At this speed the plane covers 40 times the frame time in one step and can be short of the
  // point on one frame and past it on the next, so a test of its position alone could miss it.
  g.trap._ShootForce = 40.0f / g.t.world.GetClock().GetFixedDeltaTime();
  g.Start();
  g.PressGround(Vec3(0.0f));
  for (int frames = 0; ClusterRun::Shown(g.trap._ParentBombs) == 0 && frames < 300; ++frames) g.StepFine();
  ASSERT_EQ(ClusterRun::Shown(g.trap._ParentBombs), 1);
  // The release may fall on either side of the point, by no more than one frame's flight.
  EXPECT_LT(std::abs(g.trap._ParentBombs[0]->GetPosition().z), 40.0f * ClusterRun::kFineFrame + 1e-2f);
}

}  // namespace
}  // namespace traps
