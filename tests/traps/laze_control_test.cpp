#include "traps/laze_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::Vec3;
using test_support::TrapGame;

/// The laser in the trap game on trap (1, 1), armed, its beam standing kBeamHeight above the
/// ground; each damage tick blasts radius 2 around the point below the beam.
struct LaserGame {
  static constexpr int kType = 1;
  static constexpr int kId = 1;
  static constexpr float kBeamHeight = 20.0f;

  TrapGame t;
  GameObject& beam = t.world.GetActiveScene().CreateObject("Beam");
  LazeControl& laser = t.Add<LazeControl>("Laser");

  LaserGame() {
    beam.SetPosition({0.0f, kBeamHeight, 0.0f});
    laser._Type = kType;
    laser._ID = kId;
    laser._LazeFX = &beam;
    laser._MoveSpeed = 2.0f;
    laser._HitRadius = 2.0f;
    laser._HitDamageRate = 0.3f;
    laser._PushForce = 0.1f;
    t.Step();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  SelectUI& Bar() { return t.game.bar._UI[kType]; }
  [[nodiscard]] int TrialsLeft() const { return t.game.shop._Infor[kType].remaining[kId]; }
  [[nodiscard]] float UsePoints() const { return t.game.summary._Amount[3]; }
  /// The finger goes down on ground point `point` in the next frame.
  void Press(Vec3 point) { Script(InputEvent::Kind::kPointerDown, point); }
  /// The held finger moves to ground point `point` in the next frame.
  void Drag(Vec3 point) { Script(InputEvent::Kind::kPointerMove, point); }
  /// The finger lifts in the next frame.
  void Lift() { Script(InputEvent::Kind::kPointerUp, Vec3(0.0f)); }
  /// The pixel of ground point `point`.
  [[nodiscard]] platform::Vec2 Pixel(Vec3 point) const { return t.ScreenOf({point.x, 0.0f, point.z}); }

 private:
  void Script(InputEvent::Kind kind, Vec3 point) {
    t.script.At(t.input.GetFrame() + 1, InputEvent{.kind = kind, .position = Pixel(point)});
  }
};

/// The beam's ground point.
Vec3 Foot(const GameObject& beam) { return {beam.GetPosition().x, 0.0f, beam.GetPosition().z}; }

TEST(LazeControlTest, TheBeamBurnsAtOnceAndThenEveryRateSecondsUntilTheFirstCheckAfterTheFingerLifts) {
  constexpr float kStep = 1.0f / 32.0f;
  const struct {
    float rate;
    float hold;
    std::vector<double> ticks;
  } cases[] = {
      {0.3f, 1.0f, {0.0, 0.3, 0.6, 0.9}},
      {0.25f, 1.0f, {0.0, 0.25, 0.5, 0.75}},
      {0.5f, 0.25f, {0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", held " << c.hold);
    LaserGame g;
    g.laser._HitDamageRate = c.rate;
    const Vec3 point(3.0f, 0.0f, -2.0f);
    GameObject& probe = g.t.MakeProbe(point + Vec3(0.0f, 0.5f, 0.0f));
    g.Press(point);
    g.t.world.Step(kStep);
    const double down = g.t.Now();
    ASSERT_TRUE(g.beam.IsActiveSelf());
    std::vector<double> seen;
    if (TrapGame::TakeBlast(probe)) seen.push_back(0.0);
    const auto held = static_cast<int>(c.hold / kStep);
    for (int frame = 1; frame < held + 40; ++frame) {
      if (frame == held) g.Lift();
      g.t.world.Step(kStep);
      if (TrapGame::TakeBlast(probe)) seen.push_back(g.t.Now() - down);
    }
    ASSERT_EQ(seen.size(), c.ticks.size());
    // Each wait is counted from the frame its tick ran, so a tick may lag by a frame per tick before it.
    for (std::size_t k = 0; k < seen.size(); ++k) {
      EXPECT_GE(seen[k], c.ticks[k] - 1e-6) << "tick " << k;
      EXPECT_LE(seen[k], c.ticks[k] + kStep * static_cast<double>(k) + 1e-6) << "tick " << k;
    }
    EXPECT_FALSE(g.beam.IsActiveSelf());
    EXPECT_FALSE(g.laser._Aiming);
    EXPECT_EQ(g.laser.GetRunningSequenceCount(), 0u) << "the ticks ended";
  }
}

TEST(LazeControlTest, TheBeamStartsUnderTheFingerAndCoversItsShareOfTheRemainingWayEachFrameAtOneHeight) {
  const Vec3 start(-4.0f, 0.0f, 2.0f);
  const Vec3 finger(4.0f, 0.0f, -6.0f);
  const struct {
    float moveSpeed;  // frames are a quarter second long
    float share;
  } cases[] = {{0.0f, 0.0f}, {1.0f, 0.25f}, {2.0f, 0.5f}, {4.0f, 1.0f}, {40.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "move speed " << c.moveSpeed);
    LaserGame g;
    g.laser._MoveSpeed = c.moveSpeed;
    g.Press(start);
    g.t.Step();
    EXPECT_LT(glm::distance(Foot(g.beam), start), 1e-3f);
    g.Drag(finger);
    g.t.Step();
    Vec3 expected = start + (finger - start) * c.share;
    EXPECT_LT(glm::distance(Foot(g.beam), expected), 1e-3f);
    g.t.Step();  // still held there: again its share of what is left
    expected += (finger - expected) * c.share;
    EXPECT_LT(glm::distance(Foot(g.beam), expected), 1e-3f);
    EXPECT_EQ(g.beam.GetPosition().y, LaserGame::kBeamHeight);
  }
}

TEST(LazeControlTest, AFingersBeamStartsAfterTheWindowWhereTheFingerIsUnlessASecondFingerLands) {
  // Frames of 1/32 s: a finger's press held back for 0.1 s goes through on its fifth frame.
  constexpr float kStep = 1.0f / 32.0f;
  const Vec3 landing(-4.0f, 0.0f, 2.0f);
  const Vec3 nudged = landing + Vec3(0.05f, 0.0f, 0.05f);  // within the few pixels of a still finger
  const struct {
    const char* name;
    bool secondFinger;
    int beamFrom;  // 0: no beam
  } cases[] = {{"one finger held", false, 5}, {"a second finger in the window", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LaserGame g;
    const std::uint64_t start = g.t.input.GetFrame();
    g.t.script.At(start + 1, InputEvent{.kind = InputEvent::Kind::kPointerDown, .position = g.Pixel(landing), .finger = 0});
    g.t.script.At(start + 3, InputEvent{.kind = InputEvent::Kind::kPointerMove, .position = g.Pixel(nudged), .finger = 0});
    if (c.secondFinger) {
      g.t.script.At(start + 2, InputEvent{.kind = InputEvent::Kind::kPointerDown, .position = g.Pixel(Vec3(5.0f)), .finger = 1});
    }
    int beamFrom = 0;
    for (int frame = 1; frame <= 12 && beamFrom == 0; ++frame) {
      g.t.world.Step(kStep);
      if (g.beam.IsActiveSelf()) beamFrom = frame;
    }
    EXPECT_EQ(beamFrom, c.beamFrom);
    if (c.beamFrom != 0) {
      EXPECT_LT(glm::distance(Foot(g.beam), nudged), 1e-3f);
    }
    EXPECT_EQ(g.laser.GetUseCount(), c.beamFrom != 0 ? 1 : 0);
  }
}

TEST(LazeControlTest, EveryBeamIsAUseWithoutOverlayOrCooldownEvenOnEmptySpace) {
  LaserGame g;
  const int trials = g.TrialsLeft();
  const std::size_t events = g.t.EventCount();
  const Vec3 point(2.0f, 0.0f, 5.0f);
  g.t.TapGround(point);
  EXPECT_EQ(g.t.AchievementCount(2), 1.0f);
  EXPECT_EQ(g.t.EventCount(), events + 1);
  EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(LaserGame::kType, LaserGame::kId)));
  EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
  EXPECT_EQ(g.UsePoints(), 10.0f);
  EXPECT_EQ(g.TrialsLeft(), trials - 1);
  EXPECT_FALSE(g.Bar().cooldownImage[LaserGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(g.laser._CanCreate);
  EXPECT_FALSE(g.beam.IsActiveSelf()) << "out once the finger lifted";

  // At once again, and on empty space: the beam starts where it last stood.
  g.t.script.At(g.t.input.GetFrame() + 1, InputEvent{.kind = InputEvent::Kind::kPointerDown, .position = TrapGame::EmptySky()});
  g.t.Step();
  EXPECT_TRUE(g.beam.IsActiveSelf());
  EXPECT_LT(glm::distance(Foot(g.beam), point), 1e-3f);
  EXPECT_EQ(g.t.AchievementCount(2), 2.0f);
  EXPECT_EQ(g.UsePoints(), 20.0f);
  EXPECT_EQ(g.TrialsLeft(), trials - 2);
  EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
}

TEST(LazeControlTest, AnUnusableLaserDisarmsTheBarInsteadOfBurning) {
  LaserGame g;
  g.t.game.shop._Infor[LaserGame::kType].remaining[LaserGame::kId] = 0;
  g.Press(Vec3(0.0f));
  g.t.Step();
  EXPECT_FALSE(g.beam.IsActiveSelf());
  EXPECT_FALSE(g.laser._Aiming);
  EXPECT_FALSE(g.Bar().active[LaserGame::kId]);
  EXPECT_EQ(g.UsePoints(), 0.0f);
}

TEST(LazeControlTest, AResetOrDisarmingDuringAHeldBeamStopsWhatItSays) {
  enum class During { kReset, kDisarm };
  const struct {
    During during;
    bool burnsOn;          // ticks still come while the finger is held
    bool follows;          // the beam still goes after the finger
    bool shownAfter;       // the beam is shown while still held
    bool aimingAfterLift;  // unarmed, the laser does not see the finger lift
  } cases[] = {{During::kReset, false, true, false, false}, {During::kDisarm, true, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.during));
    LaserGame g;
    const Vec3 point(-2.0f, 0.0f, -3.0f);
    GameObject& probe = g.t.MakeProbe(point + Vec3(0.0f, 0.5f, 0.0f));
    g.Press(point);
    g.t.Step();
    ASSERT_TRUE(TrapGame::TakeBlast(probe));
    if (c.during == During::kReset) g.laser.ResetALL();
    if (c.during == During::kDisarm) g.t.game.bar.DontSelectTrap();
    EXPECT_TRUE(g.laser._Aiming) << "the finger is still down";
    const Vec3 elsewhere(6.0f, 0.0f, 6.0f);
    g.Drag(elsewhere);
    g.t.Step(4);
    EXPECT_EQ(TrapGame::TakeBlast(probe), c.burnsOn);
    EXPECT_EQ(glm::distance(Foot(g.beam), point) > 1.0f, c.follows);
    EXPECT_EQ(g.beam.IsActiveSelf(), c.shownAfter);
    g.Lift();
    g.t.Step();
    EXPECT_EQ(g.laser._Aiming, c.aimingAfterLift);
  }
}

}  // namespace
}  // namespace traps
