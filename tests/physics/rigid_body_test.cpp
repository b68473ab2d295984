/*
 * Drives single bodies through whole simulation frames and checks what comes out the other end:
 * the body's velocity, its sleep state and the position written back to its object. Several tests
 * run one frame first, so that the body has joined the simulation before a setter or a push
 * reaches it. Pushes are queued on the body and show up after the next frame, which is why a check
 * of velocity follows a call to Frames. Three parameterised suites run one test body over tables
 * of force modes, drags and bad inputs.
 */
#include "platform/physics/rigid_body.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "physics_fixture.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using ::test_support::LogCapture;
using ::test_support::PhysicsTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class RigidBodyTest : public PhysicsTest {};

TEST_F(RigidBodyTest, ADroppedBoxComesToRestOnTheGroundAndSleeps) {
  Ground();
  RigidBody& box = BoxBody("crate", {0, 3, 0}, {1, 1, 1});
  // Twenty frames are a third of a second, long enough to see the box drop and too short for it to
  // reach the ground and settle.
  Frames(20);
  EXPECT_LT(box.GetGameObject().GetPosition().y, 3.0f);  // the fall is written back to the object
  EXPECT_FALSE(box.IsSleeping());
  EXPECT_EQ(physics.GetCounters().awakeBodies, 1u);

  int frames = 0;
  // The cap of 600 frames, ten seconds of simulated time, keeps a box that never sleeps from
  // hanging the test; the assertion after the loop then fails instead.
  while (!box.IsSleeping() && frames < 600) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(box.IsSleeping());
  // A box one unit tall resting on ground at height 0 has its centre at 0.5.
  EXPECT_NEAR(box.GetGameObject().GetPosition().y, 0.5f, 0.05f);
  EXPECT_EQ(box.GetVelocity(), Vec3(0.0f));
  EXPECT_EQ(physics.GetCounters().awakeBodies, 0u);
  // Sleeping takes a body out of the awake count only; it stays in the simulation. The ground has
  // no body to count.
  EXPECT_EQ(physics.GetCounters().bodies, 1u);
}

TEST_F(RigidBodyTest, ASleepingBodyWakesWhenPushedAndCanBePutToSleep) {
  Ground();
  RigidBody& box = BoxBody("crate", {0, 0.5f, 0}, {1, 1, 1});
  box.Sleep();
  Frames(1);
  ASSERT_TRUE(box.IsSleeping());
  // 5 units per second for ten frames, a sixth of a second, is 0.83 units before gravity takes its
  // share, so a box starting at 0.5 should pass 0.9.
  box.AddForce({0, 5, 0}, ForceMode::kVelocityChange);
  EXPECT_FALSE(box.IsSleeping());
  Frames(10);
  EXPECT_GT(box.GetGameObject().GetPosition().y, 0.9f);
}

TEST_F(RigidBodyTest, AKinematicBodyMovedByCodePushesADynamicOne) {
  Ground();
  RigidBody& crate = BoxBody("crate", {0, 0.5f, 0}, {1, 1, 1});
  RigidBody& pusher = BoxBody("pusher", {-2, 0.5f, 0}, {1, 1, 1}, {.kinematic = true});
  // The facing sides are at x = -1.5 and -0.5, one unit apart, so the crate must stay put until
  // the pusher starts to move.
  Frames(30);
  ASSERT_NEAR(crate.GetGameObject().GetPosition().x, 0.0f, 1e-3f);
  // 2 units per second along +X for a second and a half, by setting the position each frame.
  for (int i = 1; i <= 90; ++i) {
    // The position is worked out from `i` and not added up, so rounding does not build up: the
    // last one is -2 + 2 x 90 / 60 = 1.
    pusher.GetGameObject().SetPosition({-2.0f + 2.0f * kStep * static_cast<float>(i), 0.5f, 0});
    Frames(1);
  }
  EXPECT_NEAR(pusher.GetGameObject().GetPosition().x, 1.0f, 1e-4f);  // nothing pushes back
  // With the pusher's centre at 1 and both boxes half a unit deep on each side, the crate's centre
  // should be near 2 or beyond.
  EXPECT_GT(crate.GetGameObject().GetPosition().x, 1.5f);
}

TEST_F(RigidBodyTest, AKinematicBodyFeelsNothingUntilMadeDynamic) {
  RigidBody& box = BoxBody("crate", {0, 5, 0}, {1, 1, 1}, {.kinematic = true});
  // A push on a kinematic body is dropped, not saved up. If it were kept, the box would shoot
  // upwards at 100 units per second once made dynamic, and the checks for falling below would
  // fail.
  box.AddForce({0, 100, 0}, ForceMode::kVelocityChange);
  Frames(30);
  EXPECT_EQ(box.GetGameObject().GetPosition(), Vec3(0, 5, 0));
  box.SetKinematic(false);
  Frames(30);
  EXPECT_LT(box.GetGameObject().GetPosition().y, 4.0f);
  EXPECT_LT(box.GetVelocity().y, -4.0f);
}

// Every mode on a light and a heavy body, with the masses set after joining the simulation.
struct ForceCase {
  // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  ForceMode mode;
  float lightGain;  // velocity gained along X by a body of mass 1
  float heavyGain;  // ... and of mass 4
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, LightAndHeavyBodiesGainTheVelocityTheModePromises) {
  const ForceCase& c = GetParam();
  RigidBody& light = BoxBody("light", {0, 0, 0}, {1, 1, 1}, {.useGravity = false});
  // Ten units above the light body, and without gravity, so the two cannot touch and disturb each
  // other's velocity.
  RigidBody& heavy = BoxBody("heavy", {0, 10, 0}, {1, 1, 1}, {.useGravity = false});
  Frames(1);
  ASSERT_TRUE(light.SetMass(1.0f));
  ASSERT_TRUE(heavy.SetMass(4.0f));
  light.AddForce({6, 0, 0}, c.mode);
  heavy.AddForce({6, 0, 0}, c.mode);
  Frames(1);
  EXPECT_NEAR(light.GetVelocity().x, c.lightGain, 1e-4f);
  EXPECT_NEAR(heavy.GetVelocity().x, c.heavyGain, 1e-4f);
  Frames(1);  // applied once: no further gain
  EXPECT_NEAR(light.GetVelocity().x, c.lightGain, 1e-4f);
  EXPECT_NEAR(heavy.GetVelocity().x, c.heavyGain, 1e-4f);
}

// With a push of 6 and a step of 1/60 s, force on mass 4 gives 6 / 4 / 60 = 0.025, while an
// impulse skips the step and gives 6 / 4 = 1.5. The other two modes ignore mass, so both bodies
// gain the same.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Acceleration", ForceMode::kAcceleration, 6.0f / 60.0f,
                                                     6.0f / 60.0f},
                                           ForceCase{"Force", ForceMode::kForce, 6.0f / 60.0f, 1.5f / 60.0f},
                                           ForceCase{"Impulse", ForceMode::kImpulse, 6.0f, 1.5f},
                                           ForceCase{"VelocityChange", ForceMode::kVelocityChange, 6.0f, 6.0f}),
                         [](const ::testing::TestParamInfo<ForceCase>& p) { return std::string(p.param.name); });

TEST_F(RigidBodyTest, AnAccelerationUsesTheMassTheBodyHasWhenTheStepComes) {
  RigidBody& body = BoxBody("crate", {0, 0, 0}, {1, 1, 1}, {.useGravity = false});
  Frames(1);
  body.AddForce({0, 0, 3}, ForceMode::kAcceleration);
  // The mass changes between the push and the step. Turning the acceleration into a force with the
  // earlier mass would make the gain differ from 3 / 60 = 0.05.
  body.SetMass(50.0f);
  Frames(1);
  EXPECT_NEAR(body.GetVelocity().z, 3.0f * kStep, 1e-5f);
}

TEST_F(RigidBodyTest, ABodyTurnsAboutTheCentreOfItsColliders) {
  GameObject& object = scene.CreateObject("lever");
  object.AddComponent<BoxCollider>(Vec3(1), Vec3(4, 0, 0));  // all of it four units off the origin
  RigidBody& body = object.AddComponent<RigidBody>(RigidBodySettings{.angularDrag = 0.0f, .useGravity = false});
  Frames(1);
  // 3 radians per second for half a second is 1.5 radians, about 86 degrees, and zero angular drag
  // keeps the spin from fading. The origin, four units from the centre, ends about 5.5 units from
  // where it began.
  body.SetAngularVelocity({0, 3, 0});
  Frames(30);
  EXPECT_GT(Angle(object.GetRotation(), kIdentity), 60.0f);                                 // it turned ...
  EXPECT_NEAR(glm::length(object.TransformPoint({4, 0, 0}) - Vec3(4, 0, 0)), 0.0f, 1e-3f);  // ... on the spot
  EXPECT_GT(glm::length(object.GetPosition()), 3.0f);  // while its origin swung round
}

TEST_F(RigidBodyTest, FrozenAxesNeitherMoveNorTurn) {
  RigidBody& body = BoxBody(
      "crate", {0, 0, 0}, {1, 1, 1},
      {.useGravity = false, .constraints = BodyConstraints::kFreezePositionX | BodyConstraints::kFreezeRotation});
  Frames(1);
  body.AddForce({5, 5, 0}, ForceMode::kVelocityChange);
  body.SetAngularVelocity({1, 2, 3});
  Frames(30);
  const GameObject& object = body.GetGameObject();
  EXPECT_FLOAT_EQ(object.GetPosition().x, 0.0f);
  EXPECT_NEAR(object.GetPosition().y, 2.5f, 1e-3f);
  EXPECT_TRUE(Approximately(object.GetRotation(), kIdentity));
  // Lifting the constraints must not release the earlier push along X. Only the new push counts: 5
  // units per second for half a second is 2.5, where a kept one would give about 5.
  body.SetConstraints(BodyConstraints::kNone);
  body.AddForce({5, 0, 0}, ForceMode::kVelocityChange);
  Frames(30);
  EXPECT_NEAR(object.GetPosition().x, 2.5f, 1e-3f);
}

// Drag d divides the velocity by (1 + d x step) each step.
class DragTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(DragTest, DragSlowsABodyAsItPromises) {
  const float drag = GetParam();
  RigidBody& body = BoxBody("crate", {0, 0, 0}, {1, 1, 1}, {.drag = drag, .useGravity = false});
  Frames(1);
  body.SetVelocity({10, 0, 0});
  Frames(60);
  // Drag 1 leaves 10 x (61/60)^-60 = 3.71 after one second, and drag 4 leaves 0.21. A smooth
  // exponential decay would give 3.68 for drag 1, outside the tolerance, so the check pins the
  // per-step formula.
  EXPECT_NEAR(body.GetVelocity().x, 10.0f * std::pow(1.0f + drag * kStep, -60.0f), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest, ::testing::Values(0.0f, 1.0f, 4.0f));

// Bad values are refused with one error line naming the body and the setting; nothing changes.
struct BadInput {
  const char* name;
  // Returns the setter's own result, which must be false.
  std::function<bool(RigidBody&)> apply;
  const char* setting;
};

class BadInputTest : public PhysicsTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsRefusedWithOneErrorAndNeverReachesTheSimulation) {
  RigidBody& body = BoxBody("crate", {0, 5, 0}, {1, 1, 1}, {.mass = 2.0f, .useGravity = false});
  Frames(1);
  // Starts after the body is built, so the single expected error can only come from the bad call.
  LogCapture log;
  EXPECT_FALSE(GetParam().apply(body));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("rigid body on 'crate'"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find(GetParam().setting), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(body.GetMass(), 2.0f);
  EXPECT_EQ(body.GetVelocity(), Vec3(0.0f));
  // Without gravity the body must stay exactly where it is; a NaN or infinity that got into the
  // simulation would show in its position within these frames.
  Frames(5);
  EXPECT_EQ(body.GetGameObject().GetPosition(), Vec3(0, 5, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadInputTest,
    ::testing::Values(BadInput{"ZeroMass", [](RigidBody& b) { return b.SetMass(0.0f); }, "mass"},
                      BadInput{"NegativeMass", [](RigidBody& b) { return b.SetMass(-3.0f); }, "mass"},
                      BadInput{"NaNMass", [](RigidBody& b) { return b.SetMass(kNaN); }, "mass"},
                      BadInput{"NaNVelocity",
                               [](RigidBody& b) {
                                 // One bad component is enough to refuse the whole vector.
                                 return b.SetVelocity({0, kNaN, 0});
                               },
                               "velocity"},
                      BadInput{"InfiniteSpin",
                               [](RigidBody& b) {
                                 return b.SetAngularVelocity({std::numeric_limits<float>::infinity(), 0, 0});
                               },
                               "angular velocity"},
                      BadInput{"NaNForce",
                               [](RigidBody& b) {
                                 return b.AddForce({kNaN, 0, 0}, ForceMode::kAcceleration);
                               },
                               "force"},
                      BadInput{"NegativeDrag", [](RigidBody& b) { return b.SetDrag(-1.0f); }, "drag"}),
    [](const ::testing::TestParamInfo<BadInput>& p) { return std::string(p.param.name); });

TEST_F(RigidBodyTest, BadSettingsGiveOneErrorEachAndKeepTheDefaults) {
  LogCapture log;
  GameObject& object = scene.CreateObject("crate");
  // Each setting is judged by itself: the negative mass and the NaN drag log one error apiece and
  // fall back to their defaults, while `kinematic` is still applied.
  RigidBody& body = object.AddComponent<RigidBody>(RigidBodySettings{.mass = -1.0f, .drag = kNaN, .kinematic = true});
  EXPECT_EQ(log.Errors().size(), 2u);
  EXPECT_EQ(body.GetMass(), RigidBodySettings{}.mass);
  EXPECT_EQ(body.GetDrag(), RigidBodySettings{}.drag);
  EXPECT_TRUE(body.IsKinematic());  // the good settings stay
}

}  // namespace
}  // namespace platform
