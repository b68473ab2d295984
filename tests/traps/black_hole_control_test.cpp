#include "traps/black_hole_control.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "city/camera_orbit.hpp"
#include "content/models/black_hole_models.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/held_debris.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_sounds.hpp"
#include "traps/city_centre.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::InputEvent;
using platform::Vec3;
using test_support::IsHeldOn;
using test_support::IsLooseDebris;
using test_support::TrapGame;

/// The finger-led hole in the trap game on trap (4, 1), armed, with the camera moved 10 back
/// along Z (still looking down): a hole grows from 1 by 0.5 a frame to 3, sweeps 6 ahead (+Z)
/// and blasts every second. Sounds 1 and 2 (its loops) and 3 (a blast, played
/// at every blast).
struct FingerGame {
  static constexpr int kType = 4;
  static constexpr int kId = 1;
  static constexpr int kTick = 3;
  static constexpr float kCameraBack = 10.0f;

  TrapGame t;
  test_support::TrapSounds sounds{t, 4};
  GameObject& root = t.world.GetActiveScene().CreateObject("Finger Hole");
  BlackHoleControl& trap = root.AddComponent<BlackHoleControl>();

  explicit FingerGame(float moveSpeed = 8.0f) {
    t.camera.GetGameObject().SetPosition({0.0f, TrapGame::kCameraHeight, -kCameraBack});
    trap._FX = &content::BuildBlackHole(root);
    trap._Type = kType;
    trap._ID = kId;
    trap._ScaleBegin = 1.0f;
    trap._RadiusMax = 3.0f;
    trap._ScaleSpeed = 0.5f;
    trap._ForwardRange = 6.0f;
    trap._SuctionForce = 40.0f;
    trap._PushForce = 600.0f;
    trap._RotateSpeed = 10.0f;
    trap._HitDamageRate = 1.0f;
    trap._ExplodeForce = 1.0f;
    trap._MoveSpeed = moveSpeed;
    trap._LoopAudio = {1, 2};
    trap._ExplosionAudio = kTick;
    trap._ExplosionAudioRate = 100;
    t.Step();
    t.debrisOwner.SetupALL();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop._Infor[kType].remaining[kId] = 5;
    t.game.bar.Select(kType, kId);
  }

  /// Hangs the camera, as the level does, under the player's orbit of the ground's centre on a rig
  /// that looks at it from 40 back and 20 up, and turns the orbit by `yaw` and `pitch` degrees.
  void OrbitCamera(float yaw, float pitch) {
    GameObject& rig = t.world.GetActiveScene().CreateObject("Camera Rig");
    rig.SetPosition({0.0f, 20.0f, -40.0f});
    rig.SetEuler({glm::degrees(std::atan2(20.0f, 40.0f)), 0.0f, 0.0f});
    GameObject& holder = rig.CreateChild("Camera Orbit");
    city::CameraOrbit& orbit = holder.AddComponent<city::CameraOrbit>();
    orbit._Centre = Vec3(0.0f);
    GameObject& camera = t.camera.GetGameObject();
    camera.SetParent(&holder, false);
    camera.SetLocalPosition(Vec3(0.0f));
    camera.SetLocalEuler(Vec3(0.0f));
    orbit.Orbit(yaw, pitch);
    t.Step();
  }
  GameObject& Hole() const { return *trap._FX; }
  GameObject& Swirl() const { return *Hole().GetChild(0); }
  /// Scripts a pointer event on ground point `point` and runs that frame.
  void Script(InputEvent::Kind kind, Vec3 point) {
    t.script.At(t.input.GetFrame() + 1, InputEvent{.kind = kind, .position = t.ScreenOf({point.x, 0.0f, point.z})});
    t.Step();
  }
  void Press(Vec3 point) { Script(InputEvent::Kind::kPointerDown, point); }
  void Drag(Vec3 point) { Script(InputEvent::Kind::kPointerMove, point); }
  void Lift(Vec3 point) { Script(InputEvent::Kind::kPointerUp, point); }
};

TEST(BlackHoleControlTest, APressOpensTheHoleOnTheCityUnderTheFingerAndCountsAUseWithNoCooldown) {
  FingerGame g(0.0f);
  const Vec3 point(2.0f, 0.0f, 3.0f);
  g.Press(point);
  ASSERT_TRUE(g.Hole().IsActiveSelf());
  EXPECT_TRUE(g.trap._Working);
  EXPECT_LT(glm::distance(g.Hole().GetPosition(), point), 1e-3f);
  // It opens at its first size and grows by its step every frame, the disc flat along Z.
  const float radii[] = {1.5f, 2.0f, 2.5f, 3.0f, 3.0f};
  for (std::size_t frame = 0; frame < std::size(radii); ++frame) {
    SCOPED_TRACE(frame);
    if (frame > 0) g.t.Step();
    EXPECT_FLOAT_EQ(g.trap._Radius, radii[frame]);
    EXPECT_EQ(g.Hole().GetChild(1)->GetLocalScale(), Vec3(2.0f * radii[frame], 2.0f * radii[frame], 1.0f));
  }
  EXPECT_TRUE(g.sounds.Playing(1));
  EXPECT_TRUE(g.sounds.Playing(2));

  SelectUI& bar = g.t.game.bar._UI[FingerGame::kType];
  EXPECT_EQ(g.t.game.summary._Amount[3], 30.0f);
  EXPECT_EQ(g.t.AchievementCount(5), 1.0f);
  EXPECT_TRUE(g.t.game.Logged(progress::UseEventName(FingerGame::kType, FingerGame::kId)));
  EXPECT_EQ(g.t.game.shop._Infor[FingerGame::kType].remaining[FingerGame::kId], 4);
  EXPECT_FALSE(bar.cooldownImage[FingerGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(g.trap._CanCreate);
}

TEST(BlackHoleControlTest, FromAnOrbitedCameraTheHoleOpensWhereTheFingersRayMeetsTheCity) {
  const struct {
    float yaw;
    float pitch;
    Vec3 point;  // on the ground
  } cases[] = {{0.0f, 0.0f, {2.0f, 0.0f, 3.0f}},
               {60.0f, 0.0f, {-4.0f, 0.0f, 5.0f}},
               {-70.0f, 30.0f, {6.0f, 0.0f, -3.0f}},
               {45.0f, -15.0f, {0.0f, 0.0f, -6.0f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yaw);
    FingerGame g(0.0f);
    g.OrbitCamera(c.yaw, c.pitch);
    g.Press(c.point);
    ASSERT_TRUE(g.Hole().IsActiveSelf());
    // The press lands on a whole pixel: within a pixel's width of the ground point.
    EXPECT_LT(glm::distance(g.Hole().GetPosition(), c.point), 0.05f);
  }
  // Off the city it opens under the finger all the same, as deep into the view as the city centre.
  FingerGame g(0.0f);
  g.OrbitCamera(50.0f, 10.0f);
  g.t.script.At(g.t.input.GetFrame() + 1, InputEvent{.kind = InputEvent::Kind::kPointerDown, .position = TrapGame::EmptySky()});
  g.t.Step();
  ASSERT_TRUE(g.Hole().IsActiveSelf());
  const platform::Ray ray = g.t.camera.ScreenPointToRay(TrapGame::EmptySky());
  EXPECT_LT(glm::distance(g.Hole().GetPosition(), ray.origin + ray.direction * glm::distance(ray.origin, kCityCentre)), 1e-3f);
}

TEST(BlackHoleControlTest, WhileTheFingerIsDownTheHoleCoversItsShareOfTheWayToThePointUnderIt) {
  const struct {
    float moveSpeed;
    float share;  // of the way covered in one frame of 0.25 s
  } cases[] = {{0.0f, 0.0f}, {2.0f, 0.5f}, {1.0f, 0.25f}, {40.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moveSpeed);
    FingerGame g(0.0f);
    g.Press({0.0f, 0.0f, 0.0f});
    g.trap._MoveSpeed = c.moveSpeed;
    const Vec3 target(4.0f, 0.0f, -2.0f);
    const Vec3 before = g.Hole().GetPosition();
    g.Drag(target);
    EXPECT_LT(glm::distance(g.Hole().GetPosition(), before + (target - before) * c.share), 1e-3f);
  }
}

TEST(BlackHoleControlTest, LiftingTheFingerFlingsTheCaughtDebrisAtOnceAndTheNextPressOpensAHoleRightAway) {
  FingerGame g;
  g.trap._RotateSpeed = 0.0f;
  const Vec3 centre(0.0f, 0.0f, -2.0f);
  const Vec3 out(0.5f, 0.2f, 2.0f);
  GameObject& probe = g.t.MakeProbe(centre + out);
  g.Press(centre);
  ASSERT_TRUE(IsHeldOn(probe, g.Swirl()));
  // Held debris is out of the sweep's reach: it was pulled as it was caught, and only then.
  const Vec3 pulled = g.trap.GetHold().GetVelocity(0);
  EXPECT_NEAR(glm::length(pulled), g.trap._SuctionForce * g.t.world.GetClock().GetFixedDeltaTime(), 1e-3f);
  g.t.Step();
  EXPECT_EQ(g.trap.GetHold().GetVelocity(0), pulled);

  const Vec3 at = probe.GetPosition() - g.Hole().GetPosition();
  g.Lift(centre);
  EXPECT_FALSE(g.trap._Working);
  EXPECT_FALSE(g.Hole().IsActiveSelf());
  EXPECT_TRUE(IsLooseDebris(probe));
  EXPECT_FALSE(g.sounds.Playing(1));
  EXPECT_FALSE(g.sounds.Playing(2));
  g.t.Step();  // the push comes with the next physics step
  const Vec3 velocity = probe.GetComponent<platform::RigidBody>()->GetVelocity() - pulled;
  EXPECT_GT(glm::dot(platform::Normalize(velocity), platform::Normalize(at)), 0.99f);

  g.Press({3.0f, 0.0f, 0.0f});
  EXPECT_TRUE(g.Hole().IsActiveSelf());
  EXPECT_EQ(g.t.game.summary._Amount[3], 60.0f);
}

TEST(BlackHoleControlTest, TheHoleBlastsEveryPeriodWhileHeldAndOnceMoreAfterItCollapses) {
  FingerGame g;
  const Vec3 centre(0.0f, 0.0f, 0.0f);
  g.Press(centre);
  const double opened = g.t.Now();
  g.sounds.TakePlayed(FingerGame::kTick);
  std::vector<double> blasts;
  while (g.t.Now() < opened + 4.5) {
    if (g.t.Now() >= opened + 2.5 && g.trap._Working) {
      g.Lift(centre);
    } else {
      g.t.Step();
    }
    if (g.sounds.TakePlayed(FingerGame::kTick)) blasts.push_back(g.t.Now() - opened);
  }
  ASSERT_EQ(blasts.size(), 3u);
  EXPECT_NEAR(blasts[0], 1.0, 0.02);
  EXPECT_NEAR(blasts[1], 2.0, 0.02);
  EXPECT_NEAR(blasts[2], 3.0, 0.02);
}

TEST(BlackHoleControlTest, AResetWhileHeldLetsGoOfEverythingAndKeepsTheFingerState) {
  FingerGame g;
  const Vec3 centre(0.0f, 0.0f, -2.0f);
  std::vector<GameObject*> probes;
  for (int k = 0; k < 4; ++k) probes.push_back(&g.t.MakeProbe(centre + Vec3(0.2f * k, 0.2f, 0.5f + k)));
  g.Press(centre);
  ASSERT_EQ(g.trap.GetHold().GetCount(), probes.size());
  g.t.game.bar.ResetALL();
  EXPECT_FALSE(g.Hole().IsActiveSelf());
  EXPECT_EQ(g.Swirl().GetChildCount(), 0u);
  EXPECT_EQ(g.trap.GetHold().GetCount(), 0u);
  for (GameObject* probe : probes) EXPECT_TRUE(IsLooseDebris(*probe));
  EXPECT_TRUE(g.trap._Working);
}

}  // namespace
}  // namespace traps
