// The UFO (its children, its body, its beam that waits to be switched on) and the energy balls
// the flyer and the UFO fire.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/data.hpp"
#include "content/models/energy_balls.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/ufo_model.hpp"
#include "models/model_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// Builds the UFO and the energy ball templates in a fresh world for each test, then inspects the
// object tree directly or steps the world at a fixed 60 frames a second and measures what moved.
// The UFO tests share a fixture that builds it under a "Traps" parent, still inactive, so tests of
// motion or effects must activate it before running frames. The balls come from templates that
// have to be registered with the world's resources before they can be instantiated.
constexpr float kFrame = 1.0f / 60.0f;

// The layers a tap, a blast or debris can meet: the ground's and the destruction model's.
bool IsCityLayer(int layer) {
  return layer == 0 || layer == base::layers::kFloors || layer == base::layers::kFragmentsIn ||
         layer == base::layers::kFragmentsOut || layer == base::layers::kCaptured;
}

class UfoModelTest : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  platform::World world;
  // Members initialise in declaration order, so the physics system joins the world before the UFO
  // with its body and colliders is built; keep these three in this order.
  platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>(world);
  GameObject& ufo = BuildUfo(world.GetActiveScene().CreateObject("Traps"));
};

TEST_F(UfoModelTest, HasItsChildrenInOrderNoAnimatorAndStaysHiddenUntilLaunched) {
  EXPECT_EQ(test_support::ChildNames(ufo), (std::vector<std::string>{"Saucer", "Direction", "Suction"}));
  // The index constants are checked as well as the names, because the other tests reach the
  // children through them.
  EXPECT_EQ(ufo.GetChild(kSaucerChild)->GetName(), "Saucer");
  EXPECT_EQ(ufo.GetChild(kDirectionChild)->GetName(), "Direction");
  EXPECT_EQ(ufo.GetChild(kSuctionChild)->GetName(), "Suction");
  EXPECT_FALSE(ufo.IsActiveSelf());
  EXPECT_TRUE(test_support::DrawsSomething(*ufo.GetChild(kSaucerChild)));
  EXPECT_EQ(ufo.GetComponentInChildren<platform::Animator>(true), nullptr);
}

TEST_F(UfoModelTest, ItsBeamPointsStraightDownWhereverItSpins) {
  // A turn about the vertical axis would swing any sideways offset of the child, so only one
  // placed directly below the UFO still passes.
  ufo.SetEuler({0.0f, 137.0f, 0.0f});
  const Vec3 beam = ufo.GetChild(kDirectionChild)->GetPosition() - ufo.GetPosition();
  EXPECT_TRUE(platform::Approximately(beam, Vec3(0.0f, -kUfoBeamReach, 0.0f)));
}

TEST_F(UfoModelTest, GlidesByItsVelocityAtOneHeightAndSpinsOnlyWhenTurned) {
  const platform::RigidBody* body = ufo.GetComponent<platform::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->UsesGravity());
  EXPECT_FALSE(body->IsKinematic());
  ufo.SetPosition({0.0f, kUfoBeamReach, 0.0f});
  ufo.SetActive(true);
  Run(1);
  ufo.GetComponent<platform::RigidBody>()->SetVelocity({6.0f, 0.0f, 6.0f});
  Run(30);
  // Thirty frames are half a second, and 6 a second for that long gives 3 on each axis; the 0.3
  // tolerance is three frames of travel.
  EXPECT_NEAR(ufo.GetPosition().x, 3.0f, 0.3f);
  EXPECT_NEAR(ufo.GetPosition().z, 3.0f, 0.3f);
  EXPECT_NEAR(ufo.GetPosition().y, kUfoBeamReach, 1e-3f) << "it never changes height";
  EXPECT_TRUE(platform::Approximately(ufo.GetRotation(), platform::kIdentity));
}

TEST_F(UfoModelTest, TheBeamWaitsToBeSwitchedOnThenShinesDownAndLiftsUp) {
  GameObject& suction = *ufo.GetChild(kSuctionChild);
  std::vector<platform::ParticleEffect*> effects;
  suction.GetComponentsInChildren(effects, true);
  ASSERT_EQ(effects.size(), suction.GetChildCount());
  ufo.SetActive(true);
  // Activating the UFO and letting frames pass must not start the effects by itself.
  Run(5);
  for (const platform::ParticleEffect* effect : effects)
    EXPECT_FALSE(effect->IsPlaying()) << effect->GetGameObject().GetName();
  for (platform::ParticleEffect* effect : effects) {
    // Looping keeps a short effect from running out before the second check, five frames later.
    effect->SetLooping(true);
    effect->Play();
  }
  Run(5);
  for (const platform::ParticleEffect* effect : effects)
    EXPECT_TRUE(effect->IsPlaying()) << effect->GetGameObject().GetName();
  // The cone leaves the hull going down; the sparks rise from the foot of the beam.
  const GameObject& cone = *suction.Find("Cone");
  const GameObject& lift = *suction.Find("Lift");
  // The effect's direction is local, so the object's rotation carries it into world space; for a
  // unit vector, a y beyond 0.99 in size means within about 8 degrees of vertical.
  EXPECT_LT((cone.GetRotation() * cone.GetComponent<platform::ParticleEffect>()->GetSettings().direction).y, -0.99f);
  EXPECT_GT((lift.GetRotation() * lift.GetComponent<platform::ParticleEffect>()->GetSettings().direction).y, 0.99f);
  EXPECT_TRUE(platform::Approximately(lift.GetPosition(), ufo.GetChild(kDirectionChild)->GetPosition()));
}

TEST_F(UfoModelTest, ItsColliderIsATriggerNoTapOrBlastMeets) {
  std::vector<platform::Collider*> colliders;
  ufo.GetComponentsInChildren(colliders, true);
  // Without this, a UFO with no colliders would pass the loop below without checking anything.
  ASSERT_FALSE(colliders.empty());
  for (const platform::Collider* collider : colliders) {
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_FALSE(IsCityLayer(collider->GetGameObject().GetLayer()));
  }
}

// An energy ball's template, and whether it flies by a rigid body of its own.
struct BallCase {
  const char* name;
  const char* path;
  bool flies;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const BallCase& ball, std::ostream* out) { *out << ball.name; }

class EnergyBallTest : public ::testing::TestWithParam<BallCase> {
 protected:
  // The body runs after the members are initialised, so the world and its physics already exist
  // when the templates are registered.
  EnergyBallTest() { RegisterMonsterModels(world.GetResources()); }

  platform::World world;
  platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>(world);
};

TEST_P(EnergyBallTest, LoadsAndGlowsOnALayerNoTapMeets) {
  ASSERT_TRUE(world.GetResources().HasTemplate(GetParam().path));
  GameObject* ball = world.InstantiateTemplate(GetParam().path);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(test_support::DrawsSomething(*ball));
  EXPECT_FALSE(IsCityLayer(ball->GetLayer()));
  // Checked both ways: the spit must have a rigid body and the UFO's shot must not.
  EXPECT_EQ(ball->GetComponent<platform::RigidBody>() != nullptr, GetParam().flies);
  std::vector<platform::Collider*> colliders;
  ball->GetComponentsInChildren(colliders, true);
  for (const platform::Collider* collider : colliders) EXPECT_TRUE(collider->IsTrigger());
}

INSTANTIATE_TEST_SUITE_P(Models, EnergyBallTest,
                         ::testing::Values(BallCase{"Spit", kEnergyBallPath, true},
                                           BallCase{"UfoShot", kUfoEnergyBallPath, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(EnergyBallFlightTest, TheSpitFliesStraightAlongItsVelocityAndLooksAheadThroughItsFirstChild) {
  platform::World world;
  world.AddSystem<platform::PhysicsWorld>(world);
  RegisterMonsterModels(world.GetResources());
  GameObject& ball = *world.InstantiateTemplate(kEnergyBallPath);
  // The direction already has length 1 (0.36 + 0.64), so it can be compared directly with the
  // normalised offset below.
  ball.SetPositionAndRotation({0.0f, 20.0f, 0.0f}, platform::LookRotation({0.0f, -0.6f, 0.8f}));
  const Vec3 ahead = platform::Normalize(ball.GetChild(kAimChild)->GetPosition() - ball.GetPosition());
  EXPECT_TRUE(platform::Approximately(ahead, platform::Vec3(0.0f, -0.6f, 0.8f)));
  world.Step(kFrame);
  // The velocity is level while the ball faces downwards: flying along its facing would sink it by
  // 3 in half a second, so the checks tell the two apart.
  ball.GetComponent<platform::RigidBody>()->SetVelocity({0.0f, 0.0f, 10.0f});
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_NEAR(ball.GetPosition().z, 5.0f, 0.3f);
  EXPECT_NEAR(ball.GetPosition().y, 20.0f, 1e-3f) << "no gravity pulls it down";
}

}  // namespace
}  // namespace content
