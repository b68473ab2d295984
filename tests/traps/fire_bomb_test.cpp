/*
 * Takes a fire bomb through whole uses with scripted taps and checks its two stages: a parent
 * thrown at the tapped point, then children released where it bursts. FireGame builds and arms the
 * bomb, and each test case makes a fresh one, so spent trials, cooldowns and moved parts don't
 * carry over. Tests then adjust the bomb's fields to isolate one rule. A hidden parent body is
 * read as the burst, and active children as flight. Time moves in frames of a quarter second,
 * which sets how far things travel between two checks.
 */
#include "traps/fire_bomb.hpp"

#include <gtest/gtest.h>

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

/// The fire bomb as the game builds it (standing at the city centre, 50 to the left of the
/// ground), in the trap game on trap (2, 1) with a trial granted, armed: thrown at 12 a second
/// from an anchor 5 below the camera, it bursts 4 short of the tap.
struct FireGame {
  static constexpr int kType = 2;
  static constexpr int kId = 1;

  TrapGame t;
  // Members initialise in declaration order: the game exists before the anchor is made in it, and
  // both exist before the bomb is built.
  GameObject& anchor = t.camera.GetGameObject().CreateChild("Anchor");
  FireBomb& bomb;

  // Zero limits start the parent exactly at the anchor. A split angle of 0 and equal child speeds
  // take the chance out of the children's flight, so tests can compare vectors directly.
  FireGame()
      : bomb(test_support::BuildFromRecord<FireBomb>(
            t.world, content::BuildFireBomb,
            R"({"ChildCount": 6, "LimitX": [0, 0], "LimitY": [0, 0], "LimitZ": [0, 0], "ParentSpeed": 12,
                "DistanceSplit": 4, "AngleSplit": 0, "ChildSpeedMin": 8, "ChildSpeedMax": 8, "HitDistance": 2.5,
                "ExplodeRadius": 3, "ExplodeForce": 0.1, "ExplosionAudio": 1, "SplitAudio": 10})")) {
    t.data.DistanceTrapOFF = 150.0f;
    anchor.SetLocalPosition({0.0f, 0.0f, 5.0f});
    bomb._Type = kType;
    bomb._ID = kId;
    t.Step();
    t.game.bar.ResetALL();
    // The trial comes before the selection and gives the trap a use to spend.
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  [[nodiscard]] GameObject& Body() const { return *bomb._ParentBomb->GetChild(0); }
  [[nodiscard]] int Flying() const {
    int shown = 0;
    for (const GameObject* child : bomb._Bombs) shown += child->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  /// Runs frames until the parent bursts; false when it does not within `frames`.
  bool StepUntilBurst(int frames = 40) {
    // At 12 a second the parent covers 3 a frame, so the default 40 frames allow a flight of 120.
    for (int k = 0; k < frames && Body().IsActiveSelf(); ++k) t.Step();
    return !Body().IsActiveSelf();
  }
};

TEST(FireBombTest, TheParentWaitsOutOfTheWayWithItsBodyShownAndNeverBurstsThere) {
  FireGame g;
  g.t.Step(8);
  EXPECT_TRUE(g.Body().IsActiveSelf());
  EXPECT_EQ(g.Flying(), 0);
  // The gap is far above the split distance of 4, so the waiting parent can't meet the burst
  // condition.
  EXPECT_GT(glm::distance(g.bomb._ParentBomb->GetPosition(), g.bomb._Target), 100.0f);
}

TEST(FireBombTest, ATapThrowsTheParentFromNearTheAnchorStraightAtThePointAndCountsAFullUse) {
  FireGame g;
  // Each axis gets its own range, so an offset with two axes mixed up can fall outside the bounds
  // below.
  g.bomb._LimitX = {-2.0f, 2.0f};
  g.bomb._LimitY = {-1.0f, 0.0f};
  g.bomb._LimitZ = {0.5f, 1.5f};
  const int trials = g.t.game.shop._Infor[FireGame::kType].remaining[FireGame::kId];
  const Vec3 point(3.0f, 0.0f, -2.0f);
  g.t.script.Tap(g.t.input.GetFrame() + 1, g.t.ScreenOf(point));
  g.t.Step();  // thrown this frame, before physics moves it
  const GameObject& parent = *g.bomb._ParentBomb;
  const Vec3 offset = parent.GetPosition() - g.anchor.GetPosition();
  EXPECT_GE(offset.x, -2.0f - 1e-4f);
  EXPECT_LE(offset.x, 2.0f + 1e-4f);
  EXPECT_GE(offset.y, -1.0f - 1e-4f);
  EXPECT_LE(offset.y, 0.0f + 1e-4f);
  EXPECT_GE(offset.z, 0.5f - 1e-4f);
  EXPECT_LE(offset.z, 1.5f + 1e-4f);
  // Measured from the parent's own start, not from the anchor: the random offset shifts the start,
  // and the throw must still point at the target.
  const Vec3 way = platform::Normalize(g.bomb._Target - parent.GetPosition());
  EXPECT_GT(glm::dot(parent.GetForward(), way), 0.9999f);
  EXPECT_LT(glm::distance(parent.GetComponent<platform::RigidBody>()->GetVelocity(), way * 12.0f), 1e-3f);
  EXPECT_TRUE(g.Body().IsActiveSelf());
  EXPECT_EQ(g.t.game.summary._Amount[3], 5.0f);
  EXPECT_EQ(g.t.AchievementCount(1), 1.0f);
  EXPECT_EQ(g.t.game.shop._Infor[FireGame::kType].remaining[FireGame::kId], trials - 1);
  EXPECT_TRUE(g.t.game.bar._UI[FireGame::kType].cooldownImage[FireGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(g.bomb._CanCreate);
}

TEST(FireBombTest, TheParentStopsWithinTheSplitDistanceInThreeDimensionsAndItsChildrenFlyOnAlongItsHeading) {
  const struct {
    const char* name;
    Vec3 point;
    Vec3 target;
  } cases[] = {
      {"thrown at the tapped point", {2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f}},
      // Flying at the ground point, the parent passes 3 beside a target set to one side.
      {"passing beside the target", {0.0f, 0.0f, 0.0f}, {3.0f, 20.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FireGame g;
    // With no hit distance the children don't go off near the ground, so all six are still there
    // to inspect.
    g.bomb._HitDistance = 0.0f;
    g.t.TapGround(c.point);
    // Set after the throw, when the heading is already fixed, so it only affects the distance
    // check. In the second case the path crosses the sphere of radius 4 at 3 from its centre, a
    // stretch of 2 * sqrt(16 - 9), about 5.3. At 3 a frame the parent can't jump over it.
    g.bomb._Target = c.target;
    const Vec3 heading = g.bomb._ParentBomb->GetForward();
    Vec3 before = g.bomb._ParentBomb->GetPosition();
    // The time limit makes a missing burst fail the assertion below instead of looping forever.
    while (g.Body().IsActiveSelf() && g.t.Now() < 10.0) {
      before = g.bomb._ParentBomb->GetPosition();
      g.t.Step();
    }
    ASSERT_FALSE(g.Body().IsActiveSelf());
    const GameObject& parent = *g.bomb._ParentBomb;
    // Outside the distance one frame earlier and inside it now: the burst came on the first frame
    // in range.
    EXPECT_GT(glm::distance(before, c.target), 4.0f);
    EXPECT_LE(glm::distance(parent.GetPosition(), c.target), 4.0f + 1e-3f);
    EXPECT_EQ(glm::length(parent.GetComponent<platform::RigidBody>()->GetVelocity()), 0.0f);
    ASSERT_EQ(g.Flying(), 6);
    for (const GameObject* child : g.bomb._Bombs) {
      EXPECT_LT(glm::distance(child->GetPosition(), parent.GetPosition()), 1e-3f);
      EXPECT_LT(glm::distance(child->GetComponent<platform::RigidBody>()->GetVelocity(), heading * 8.0f), 1e-3f);
    }
    // Stopped, it stays put and bursts no more.
    g.t.Step(4);
    // Still flying, the parent would cover 12 in four frames, while `before` is at most about 7
    // from the target: 4 plus one frame's 3.
    EXPECT_LT(glm::distance(parent.GetPosition(), before), glm::distance(before, c.target));
  }
}

TEST(FireBombTest, ChildrenGoOffWhereTheyStrikeAndStraysAreWithdrawnBeyondTheTrapRange) {
  FireGame g;
  // 1.5 to the side of the tapped point, well within the explosion radius of 3.
  GameObject& probe = g.t.MakeProbe({1.5f, 0.3f, 0.0f});
  g.t.TapGround({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(g.StepUntilBurst());
  // Children cover 2 a frame, so 8 frames are ample for the last 4 or so to the ground.
  for (int k = 0; k < 8 && g.Flying() > 0; ++k) g.t.Step();
  EXPECT_EQ(g.Flying(), 0);
  EXPECT_TRUE(TrapGame::TakeBlast(probe));

  // Striking nothing, every child is withdrawn the first frame it is beyond the range of the
  // trap, which stands at the city centre.
  g.bomb._HitDistance = 0.0f;
  g.t.data.DistanceTrapOFF = 60.0f;
  g.t.game.StepTo(g.t.Now() + 4.0);  // the cooldown
  g.t.TapGround({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(g.StepUntilBurst());
  const Vec3 home = g.bomb.GetGameObject().GetPosition();
  // The comparison in the loop would also hold if no child ever left the range, so this records
  // that one did.
  bool seenOut = false;
  for (int k = 0; k < 40; ++k) {
    g.t.Step();
    for (const GameObject* child : g.bomb._Bombs) {
      const bool inRange = glm::distance(child->GetPosition(), home) <= 60.0f;
      EXPECT_EQ(child->IsActiveSelf(), inRange);
      seenOut = seenOut || !inRange;
    }
  }
  EXPECT_TRUE(seenOut);
  EXPECT_EQ(g.Flying(), 0);
}

TEST(FireBombTest, AResetClearsTheChildrenAndBringsTheParentBackToWhereItWaited) {
  const struct {
    const char* name;
    bool burst;
  } cases[] = {{"parent in flight", false}, {"children flying", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FireGame g;
    // Taken before the tap, because the throw moves this same object.
    const Vec3 rest = g.bomb._ParentBomb->GetPosition();
    g.bomb._HitDistance = 0.0f;
    g.t.TapGround({0.0f, 0.0f, 0.0f});
    if (c.burst) {
      ASSERT_TRUE(g.StepUntilBurst());
    }
    g.t.game.bar.ResetALL();
    EXPECT_EQ(g.Flying(), 0);
    EXPECT_TRUE(g.bomb._CanCreate);
    EXPECT_TRUE(g.Body().IsActiveSelf());
    // Five seconds at 12 a second would carry the parent 60 away, so this also shows that the
    // reset ended its motion.
    g.t.Step(20);
    EXPECT_LT(glm::distance(g.bomb._ParentBomb->GetPosition(), rest), 1e-3f);
    EXPECT_EQ(g.Flying(), 0);
  }
}

}  // namespace
}  // namespace traps
