/*
 * Builds small scenes, steps them at the fixed rate and checks which objects are told of a
 * contact, how often and with what data. The tests place colliders and bodies, attach recorders to
 * the objects that should listen, run enough frames for things to fall and settle, then read the
 * recorded lists. Recorders go on before the frames run, because they hold only what they are told
 * while the world steps. A second fixture starts its world with two layers kept apart and lets
 * balls fall to show the effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "physics_fixture.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace platform {
namespace {

using ::test_support::ContactRecorder;

class ContactTest : public ::test_support::PhysicsTest {
 protected:
  // The radius is 0.5, so a ball at rest on Ground(), whose top is at y = 0, has its centre at y =
  // 0.5.
  GameObject& Ball(Vec3 position, int layer = 0) {
    GameObject& ball = scene.CreateObject("ball");
    ball.SetPosition(position);
    ball.SetLayer(layer);
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<RigidBody>();
    return ball;
  }
};

TEST_F(ContactTest, BothObjectsHearOfEachNewTouchOnce) {
  GameObject& ground = Ground();
  auto& groundHeard = ground.AddComponent<ContactRecorder>();
  GameObject& ball = Ball({0, 3, 0});
  auto& ballHeard = ball.AddComponent<ContactRecorder>();
  // 180 frames are 3 seconds. The centre drops 2.5 units, from y = 3 to 0.5, and the small bounces
  // that follow must not count as new touches.
  Frames(180);  // falls, bounces a little, rests
  ASSERT_EQ(ballHeard.contacts.size(), 1u);
  ASSERT_EQ(groundHeard.contacts.size(), 1u);
  const Contact& onBall = ballHeard.contacts[0];
  EXPECT_EQ(onBall.other, &ground);
  EXPECT_EQ(onBall.otherCollider, ground.GetComponent<BoxCollider>());
  // The ground is a collider without a rigid body, so there is no body to report.
  EXPECT_EQ(onBall.otherBody, nullptr);
  EXPECT_NEAR(onBall.normal.y, 1.0f, 1e-3f);    // from the ground toward the ball
  EXPECT_LT(onBall.relativeVelocity.y, -5.0f);  // it came down at about 7 units per second
  EXPECT_NEAR(onBall.point.y, 0.0f, 0.05f);
  // The ground's view mirrors the ball's: normal and relative velocity change sign, because each
  // is given from the listener's side.
  const Contact& onGround = groundHeard.contacts[0];
  EXPECT_EQ(onGround.other, &ball);
  EXPECT_EQ(onGround.otherBody, ball.GetComponent<RigidBody>());
  EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-3f);
  EXPECT_GT(onGround.relativeVelocity.y, 5.0f);
  // Two objects heard of the touch, but the counter counts the pair once.
  EXPECT_EQ(physics.GetCounters().contacts, 1u);

  // Moving the ball away ends the touch, so the next landing is told again. The recorders are not
  // cleared, hence a total of 2.
  ball.SetPosition({0, 3, 0});  // lifted by game code: a new fall, a new touch
  Frames(120);
  EXPECT_EQ(ballHeard.contacts.size(), 2u);
  EXPECT_EQ(groundHeard.contacts.size(), 2u);
}

// The collider sits on the child and the body on its parent, and one landing must reach the
// recorders of both. The wing is 0.2 thick and starts at y = 2, so it falls 1.9 units, well within
// the 90 frames.
TEST_F(ContactTest, ABodysObjectHearsOfItsChildrensContacts) {
  Ground();
  GameObject& plane = scene.CreateObject("plane");
  plane.SetPosition({0, 2, 0});
  auto& planeHeard = plane.AddComponent<ContactRecorder>();
  GameObject& wing = plane.CreateChild("wing");
  auto& wingHeard = wing.AddComponent<ContactRecorder>();
  wing.AddComponent<BoxCollider>(Vec3(3, 0.2f, 1));
  plane.AddComponent<RigidBody>();
  Frames(90);
  EXPECT_EQ(wingHeard.contacts.size(), 1u);
  EXPECT_EQ(planeHeard.contacts.size(), 1u);
}

// Boxes land flat, with four points each on what they meet: a box on a block of its own, and a
// body of two boxes (a compound) on one block, whose points all come in one manifold. Every
// collider pair touching is told once, and each box of the compound hears of the block.
TEST_F(ContactTest, EachTouchingPairIsToldOnceHoweverManyPointsItHas) {
  // The block's top is at y = 0 and it spans x from -3 to 3. The legs span -2.5 to -1.5 and 1.5 to
  // 2.5, so both land fully on it. The lone block starts at x = 5, clear of the bench.
  GameObject& benchBlock = StaticBox("bench block", {0, -0.5f, 0}, {6, 1, 2});
  GameObject& bench = scene.CreateObject("bench");
  bench.SetPosition({0, 1, 0});
  GameObject& leftLeg = bench.CreateChild("left leg");
  leftLeg.SetLocalPosition({-2, 0, 0});
  leftLeg.AddComponent<BoxCollider>(Vec3(1));
  GameObject& rightLeg = bench.CreateChild("right leg");
  rightLeg.SetLocalPosition({2, 0, 0});
  rightLeg.AddComponent<BoxCollider>(Vec3(1));
  bench.AddComponent<RigidBody>();
  GameObject& lone = BoxBody("lone box", {6, 1, 0}, Vec3(1)).GetGameObject();
  GameObject& loneBlock = StaticBox("lone block", {6, -0.5f, 0}, {2, 1, 2});
  // blockHears is the total for the block, so both bench rows expect 2: one contact from each leg.
  const struct {
    GameObject* box;
    GameObject* block;
    std::size_t blockHears;
  } cases[] = {{&leftLeg, &benchBlock, 2}, {&rightLeg, &benchBlock, 2}, {&lone, &loneBlock, 1}};
  for (GameObject* object : {&leftLeg, &rightLeg, &lone, &benchBlock, &loneBlock}) object->AddComponent<ContactRecorder>();
  Frames(120);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->GetName());
    const auto& heard = c.box->GetComponent<ContactRecorder>()->contacts;
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].other, c.block);
    const auto& blockHeard = c.block->GetComponent<ContactRecorder>()->contacts;
    EXPECT_EQ(blockHeard.size(), c.blockHears);
    // The total alone would also pass if one leg were told twice and the other not at all, so
    // contacts are counted per box too.
    EXPECT_EQ(std::count_if(blockHeard.begin(), blockHeard.end(), [&c](const Contact& k) { return k.other == c.box; }), 1);
  }
  EXPECT_EQ(physics.GetCounters().contacts, 3u);
}

// Layers 8 and 9 are kept apart; every other pair collides.
struct LayerCase {
  const char* name;
  int ball;
  int ground;
  bool rests;
};

class LayerMatrixTest : public ::test_support::PhysicsTest, public ::testing::WithParamInterface<LayerCase> {
 protected:
  // Static because the constructor passes the result to the base class, before this object's own
  // part exists.
  static PhysicsSettings Apart() {
    PhysicsSettings settings;
    settings.layerCollisions.SetCollide(8, 9, false);
    return settings;
  }
  LayerMatrixTest() : PhysicsTest(Apart()) {}
};

// The ground slab spans y from -1 to 0. A ball that rests has its centre at 0.5, while one below
// -2 has left the slab's underside behind, so the two outcomes cannot be confused.
TEST_P(LayerMatrixTest, TheMatrixDecidesWhetherTheBallRestsOrFallsThrough) {
  const LayerCase& c = GetParam();
  auto& groundHeard = Ground(c.ground).AddComponent<ContactRecorder>();
  GameObject& ball = scene.CreateObject("ball");
  ball.SetPosition({0, 2, 0});
  ball.SetLayer(c.ball);
  ball.AddComponent<SphereCollider>(0.5f);
  ball.AddComponent<RigidBody>();
  Frames(90);
  if (c.rests) {
    EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.05f);
    EXPECT_EQ(groundHeard.contacts.size(), 1u);
  } else {
    EXPECT_LT(ball.GetPosition().y, -2.0f);
    EXPECT_TRUE(groundHeard.contacts.empty());
  }
}

// The single SetCollide(8, 9, false) is tried both ways round. 8 on 8 and 8 on 3 show that it
// leaves the other pairs of layer 8 alone. The names become test name suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrixTest,
                         ::testing::Values(LayerCase{"Apart", 8, 9, false}, LayerCase{"ApartTheOtherWay", 9, 8, false},
                                           LayerCase{"SameLayer", 8, 8, true}, LayerCase{"Others", 8, 3, true}),
                         [](const ::testing::TestParamInfo<LayerCase>& p) { return std::string(p.param.name); });

// A plain TEST_F on a parameterized fixture has no parameter, so this body must not call
// GetParam(). The ball first settles on its default layer, then moves to layer 8 while touching
// the ground on 9, and has to fall through without being recreated.
TEST_F(LayerMatrixTest, ALayerChangedByGameCodeCountsAtOnce) {
  Ground(9);
  GameObject& ball = scene.CreateObject("ball");
  ball.SetPosition({0, 0.5f, 0});
  ball.AddComponent<SphereCollider>(0.5f);
  ball.AddComponent<RigidBody>();
  Frames(30);
  ASSERT_NEAR(ball.GetPosition().y, 0.5f, 0.05f);
  ball.SetLayer(8);
  Frames(60);
  EXPECT_LT(ball.GetPosition().y, -1.0f);
}

// All three boxes overlap from the start: on x the wall spans -1 to 1, the fragment 0 to 1 and the
// neighbour 0.5 to 1.5. After the move the fragment spans -0.3 to 0.7, still in both. The
// neighbour has no recorder, so its pair with the wall shows only in the counter.
TEST_F(ContactTest, KinematicAndStaticCollidersNeverMeet) {
  GameObject& wall = StaticBox("wall", {0, 0, 0}, {2, 2, 2});
  auto& wallHeard = wall.AddComponent<ContactRecorder>();
  RigidBody& fragment = BoxBody("fragment", {0.5f, 0, 0}, {1, 1, 1}, {.kinematic = true});
  fragment.GetGameObject().GetComponent<BoxCollider>()->SetTrigger(true);
  auto& fragmentHeard = fragment.GetGameObject().AddComponent<ContactRecorder>();
  BoxBody("neighbour", {1, 0, 0}, {1, 1, 1}, {.kinematic = true});
  Frames(10);
  fragment.GetGameObject().SetPosition({0.2f, 0.1f, 0});  // moved, still inside both
  Frames(10);
  EXPECT_TRUE(wallHeard.contacts.empty() && wallHeard.triggers.empty());
  EXPECT_TRUE(fragmentHeard.contacts.empty() && fragmentHeard.triggers.empty());
  EXPECT_EQ(physics.GetCounters().contacts, 0u);
}

}  // namespace
}  // namespace platform
