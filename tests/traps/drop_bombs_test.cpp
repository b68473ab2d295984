/*
 * Flies bombing runs frame by frame in a built trap game and checks where bombs leave the plane,
 * how the plane climbs away, and what ends a bomb. The tests set pool sizes and release distances
 * on the trap first, then call Start, tap the ground and step fine frames. Planes and bombs are
 * pooled objects, so the active flag tells whether one is out, and the per-plane release count
 * shows how far its stick has got. Tests that dereference a pool slot do so after Start, which
 * fills it.
 */
#include "traps/drop_bombs.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "support/built_trap_fixture.hpp"
#include "traps/plane_trap.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The bomb run as the game builds it, on the fixture's trap (1, 0): its bombers set out 40
/// before the tapped point's line and 45 above the ground, and fly level toward +Z at kSpeed.
struct BombRun : test_support::BuiltTrap<DropBombs> {
  static constexpr float kSpeed = 6.0f;
  // Nothing here sets the flight height from this value; the first test checks the anchor against
  // it, so a change to the fixture's placement must be matched here.
  static constexpr float kHeight = 45.0f;

  BombRun() : BuiltTrap("DropBombs", content::BuildDropBombs, 1, 0, {0.0f, -40.0f, 5.0f}) {
    // Both ranges are collapsed to zero because the tests expect the drop point exactly at the tap
    // in x and z.
    trap._LimitX = {0.0f, 0.0f};
    trap._LimitY = {0.0f, 0.0f};
    SetSpeed(kSpeed);
  }
  // The shoot force becomes a velocity once multiplied by a time step, so the wanted speed is
  // divided by the fixed step: with a step of 0.02, a speed of 6 needs a force of 300.
  void SetSpeed(float speed) { trap._ShootForce = speed / t.world.GetClock().GetFixedDeltaTime(); }
  GameObject& Plane(std::size_t i) const { return trap._Planes[i]->GetGameObject(); }
  [[nodiscard]] int BombsShown() const {
    int shown = 0;
    for (const GameObject* bomb : trap._Bombs) shown += bomb->IsActiveSelf() ? 1 : 0;
    return shown;
  }
};

TEST(DropBombsTest, ThePlaneSetsOutFromTheAnchorAndFliesLevelToThePointAboveTheTap) {
  BombRun g;
  g.Start();
  ASSERT_NEAR(glm::distance(g.anchor.GetPosition(), Vec3(0.0f, BombRun::kHeight, -40.0f)), 0.0f, 1e-4f);
  const Vec3 tap(3.0f, 0.0f, 2.0f);
  g.PressGround(tap);
  ASSERT_TRUE(g.Plane(0).IsActiveSelf());
  EXPECT_FALSE(g.Plane(1).IsActiveSelf()) << "one plane per tap";
  EXPECT_NEAR(g.trap._DropPosition[0].x, tap.x, 1e-3f);
  EXPECT_NEAR(g.trap._DropPosition[0].z, tap.z, 1e-3f);
  EXPECT_NEAR(g.trap._DropPosition[0].y, BombRun::kHeight, 1e-4f);
  // Measured from where the plane is now, so it holds wherever the tap lies; a dot product above
  // 0.99999 allows about a quarter of a degree between nose and course.
  const Vec3 heading = platform::Normalize(g.trap._DropPosition[0] - g.Plane(0).GetPosition());
  EXPECT_GT(glm::dot(g.Plane(0).GetForward(), heading), 0.99999f);
  g.StepFine(30);
  EXPECT_NEAR(g.Plane(0).GetPosition().y, BombRun::kHeight, 1e-3f) << "level flight";
  EXPECT_TRUE(g.trap.CheckPlaneActive());
}

TEST(DropBombsTest, TheFirstThreeBombsFallOnTheApproachAndTheRestAfterThePoint) {
  const struct {
    // Distances from the point above the target, without sign: the first three count before it and
    // later ones after it, so the second 10 means +10. A list of two stays wholly on the approach.
    std::vector<float> releases;
    std::vector<float> expected;  // along the flight, from the point above the target
  } cases[] = {
      {{30, 20, 10, 10, 20, 30}, {-30, -20, -10, 10, 20, 30}},
      {{15, 5}, {-15, -5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.releases.size() << " bombs");
    BombRun g;
    g.trap._DropBombPosition = c.releases;
    g.Start();
    g.PressGround(Vec3(0.0f));
    const GameObject& plane = g.Plane(0);
    // A release can only happen on a frame, so a bomb may leave up to one frame's flight away from
    // its exact distance.
    const float step = BombRun::kSpeed * BombRun::kFineFrame;
    std::set<const GameObject*> released;
    std::vector<float> seen;
    // Runs on after the last expected bomb, until the plane is gone or the frames run out, so that
    // one bomb too many is caught by the size check below.
    for (int k = 0; k < 2000 && seen.size() < c.releases.size() + 1; ++k) {
      g.StepFine();
      for (const GameObject* bomb : g.trap._Bombs) {
        // The set lets a bomb through only on the first frame it is seen active, when it is still
        // at its release point and has not begun to fall away.
        if (!bomb->IsActiveSelf() || !released.insert(bomb).second) continue;
        seen.push_back(bomb->GetPosition().z);
        // Just below the plane's belly, turned like it, nudged down at DropSpeed times the frame time.
        EXPECT_LT(glm::distance(bomb->GetPosition(), plane.GetPosition() + Vec3(0.0f, -0.2f, 0.0f)), 1e-4f);
        EXPECT_TRUE(platform::Approximately(bomb->GetRotation(), plane.GetRotation()));
        const Vec3 nudge = bomb->GetComponent<platform::RigidBody>()->GetVelocity();
        EXPECT_LT(glm::distance(nudge, Vec3(0.0f, -g.trap._DropSpeed * BombRun::kFineFrame, 0.0f)), 1e-4f);
      }
      if (!plane.IsActiveSelf()) break;
    }
    ASSERT_EQ(seen.size(), c.expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], step + 1e-3f) << "bomb " << i;
  }
}

TEST(DropBombsTest, ABombDueWithThePoolEmptyFallsOnALaterFrameFurtherAlong) {
  BombRun g;
  // One empty slot makes a pool of one bomb, so the second release has to wait for the first bomb
  // to come back.
  g.trap._Bombs.assign(1, nullptr);
  g.trap._DropBombPosition = {30, 20, 10};
  g.Start();
  g.PressGround(Vec3(0.0f));
  GameObject& bomb = *g.trap._Bombs[0];
  const GameObject& plane = g.Plane(0);
  while (plane.GetPosition().z < -15.0f) g.StepFine();
  // At z = -15 the plane is already past -20, where the second bomb was due, yet the count has not
  // moved: a release that finds no bomb is kept, not skipped.
  ASSERT_EQ(g.trap._CountDropBombs[0], 1) << "the second bomb is waiting for the pool";
  // Switching the bomb off by hand is what returns it to the pool.
  bomb.SetActive(false);
  g.StepFine();
  EXPECT_EQ(g.trap._CountDropBombs[0], 2);
  ASSERT_TRUE(bomb.IsActiveSelf());
  // The bomb falls from where the plane is now, not from -20. One frame of tolerance covers the
  // loop's overshoot of -15, the other the step after it.
  EXPECT_NEAR(bomb.GetPosition().z, -15.0f, 2.0f * BombRun::kSpeed * BombRun::kFineFrame);
}

TEST(DropBombsTest, AfterItsStickThePlanePullsUpAndReturnsToThePoolAboveItsResetHeight) {
  BombRun g;
  g.trap._DropBombPosition = {5};
  // A negative pitch lifts the nose. At 60 degrees a second the 30 degrees take half a second, and
  // the reset height lies 6 above level flight, so the plane has to climb to reach it.
  g.trap._Angle = -30.0f;
  g.trap._RotateSpeed = 60.0f;
  g.trap._HeighToReset = BombRun::kHeight + 6.0f;
  g.Start();
  g.PressGround(Vec3(0.0f));
  PlaneTrap& plane = *g.trap._Planes[0];
  GameObject& object = plane.GetGameObject();
  while (g.trap._CountDropBombs[0] == 0) g.StepFine();
  const float turn = g.trap._RotateSpeed * BombRun::kFineFrame;
  platform::Quat last = object.GetRotation();
  bool levelledOut = false;
  int frames = 0;
  for (; frames < 2000 && object.IsActiveSelf(); ++frames) {
    g.StepFine();
    // A plane back in the pool is no longer steered, so the turn and velocity checks stop before
    // that frame.
    if (!object.IsActiveSelf()) break;
    EXPECT_LE(platform::Angle(last, object.GetRotation()), turn + 1e-2f);
    last = object.GetRotation();
    // The velocity is rebuilt along the nose as it turns, so the path bends with the pitch instead
    // of keeping the level course.
    const Vec3 expected = object.GetForward() * g.trap._ShootForce * BombRun::kFineFrame;
    EXPECT_LT(glm::distance(plane._Rig->GetVelocity(), expected), 1e-3f);
    // Euler angles are read back from 0 to 360, so a pitch of -30 shows as 330.
    levelledOut = levelledOut || std::abs(object.GetEuler().x - 330.0f) < 1e-2f;
  }
  EXPECT_FALSE(object.IsActiveSelf()) << "back in the pool after " << frames << " frames";
  EXPECT_TRUE(levelledOut) << "the climb reaches its pitch";
  EXPECT_GT(object.GetPosition().y, g.trap._HeighToReset);
  // The count must be back at zero, or the plane's next run would start partway through its stick.
  EXPECT_EQ(g.trap._CountDropBombs[0], 0);
  EXPECT_FALSE(plane._Destroyed);
}

TEST(DropBombsTest, ABombGoesOffWhereItTouchesAFloorAndOneThatStraysIsWithdrawn) {
  BombRun g;
  // The field is a bit mask while SetLayer takes a layer index, hence the shift.
  g.t.data.FloorsAndFragmentsLayer = 1u << base::layers::kFloors;
  GameObject& roof = g.t.world.GetActiveScene().CreateObject("Roof");
  roof.SetLayer(base::layers::kFloors);
  // The roof is 1 high and centred at 10, which puts its top at 10.5. The first bomb is due at z =
  // -10 and gets no forward speed, so it comes down beside the probe.
  roof.SetPosition({0.0f, 10.0f, 0.0f});
  roof.AddComponent<platform::BoxCollider>(Vec3(20.0f, 1.0f, 20.0f));
  GameObject& probe = g.t.MakeProbe({0.0f, 12.0f, -10.0f});
  g.trap._DropBombPosition = {10, 5};
  g.trap._ExplodeRadius = 3.0f;
  g.Start();
  g.PressGround(Vec3(0.0f));
  while (g.trap._CountDropBombs[0] < 1) g.StepFine();
  GameObject& first = *g.trap._Bombs[0];
  ASSERT_TRUE(first.IsActiveSelf());

  // The second bomb is sent out of range as it leaves the plane: it stops and goes back to the pool.
  while (g.trap._CountDropBombs[0] < 2) g.StepFine();
  GameObject& second = *g.trap._Bombs[1];
  ASSERT_TRUE(second.IsActiveSelf());
  second.SetPosition({0.0f, 10.0f, 501.0f});
  g.StepFine();
  EXPECT_FALSE(second.IsActiveSelf());
  EXPECT_EQ(second.GetComponent<platform::RigidBody>()->GetVelocity(), Vec3(0.0f));

  float lowest = first.GetPosition().y;
  for (int frames = 0; first.IsActiveSelf() && frames < 600; ++frames) {
    // Read before the step, so after the loop it holds the last height at which the bomb was still
    // falling.
    lowest = first.GetPosition().y;
    EXPECT_FALSE(TrapGame::TakeBlast(probe)) << "no blast before the strike";
    g.StepFine();
  }
  ASSERT_FALSE(first.IsActiveSelf());
  EXPECT_TRUE(TrapGame::TakeBlast(probe)) << "the blast at the strike reached the roof beside it";
  // It went off as its capsule first touched the roof's top, at 10.5.
  EXPECT_GT(lowest, 10.5f);
  EXPECT_LT(lowest, 10.5f + g.trap._CheckRadius + 1.0f);
}

TEST(DropBombsTest, ATapWhileEveryPlaneIsOutDoesNothing) {
  BombRun g;
  // With a single plane in the pool, the first tap leaves none for the second.
  g.trap._Planes.resize(1);
  g.Start();
  g.PressGround(Vec3(0.0f));
  ASSERT_TRUE(g.Plane(0).IsActiveSelf());
  // Read after the first tap has been paid for, so any later change would come from the refused
  // tap.
  const float points = g.UsePoints();
  const int trials = g.TrialsLeft();
  // The cast drops the fraction of a frame, and the extra frame makes sure the cooldown is over.
  // The asserts that follow leave the missing plane as the one reason to refuse the tap.
  g.t.game.Step(static_cast<int>(g.Bar().cooldown[0] / test_support::ShopGame::kFrame) + 1);
  ASSERT_TRUE(g.trap._CanCreate);
  ASSERT_FALSE(g.OverlayShown());
  ASSERT_TRUE(g.Plane(0).IsActiveSelf());
  // Tapped away from the first target, so an overwritten drop point would show as x = 2 instead of
  // 0.
  g.PressGround({2.0f, 0.0f, 2.0f});
  EXPECT_TRUE(g.trap._CanCreate) << "no cooldown";
  EXPECT_FALSE(g.OverlayShown());
  EXPECT_EQ(g.UsePoints(), points);
  EXPECT_EQ(g.TrialsLeft(), trials);
  EXPECT_NEAR(g.trap._DropPosition[0].x, 0.0f, 1e-3f) << "the plane out keeps its target";
}

}  // namespace
}  // namespace traps
