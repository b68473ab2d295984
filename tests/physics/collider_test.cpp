/*
 * Checks how colliders turn into shapes in the physics world: which body they belong to, how big
 * they are, and how triggers report. Each test builds objects in the fixture's scene, runs frames
 * where something has to fall or settle, and then looks at the result with a ray cast straight
 * down from y = 50. Contact recorders on the objects collect what the physics tells them. Many
 * checks cast a ray right after a change with no frame between, so queries have to see the change
 * at once.
 */
#include "platform/physics/collider.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

using ::test_support::ContactRecorder;
using ::test_support::LogCapture;

class ColliderTest : public ::test_support::PhysicsTest {
 protected:
  // What a ray straight down from high above `x, z` meets first, or null.
  RaycastHit* Down(float x, float z) { return physics.Raycast({x, 50, z}, {0, -1, 0}, m_hit) ? &m_hit : nullptr; }

 private:
  // Every call to Down writes into this one hit, so a returned pointer shows the latest ray only.
  // Read it before casting again.
  RaycastHit m_hit;
};

// The mesh has points and no triangles, which is enough for the bounds of a box and for a hull.
// MarkChanged announces the new points to whoever uses the mesh.
std::shared_ptr<Mesh> MeshOf(std::vector<Vec3> positions) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = std::move(positions);
  mesh->MarkChanged();
  return mesh;
}

// A square pyramid: base 2 x 2 at y = 0, apex at y = `height`.
std::vector<Vec3> Pyramid(float height) { return {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, height, 0}}; }

TEST_F(ColliderTest, ATriggerReportsOneEntryToBothSidesAndPushesNothing) {
  Ground();
  GameObject& gate = StaticBox("gate", {0, 2, 0}, {2, 2, 2});
  gate.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& gateHeard = gate.AddComponent<ContactRecorder>();
  GameObject& ball = scene.CreateObject("ball");
  ball.SetPosition({0, 6, 0});
  ball.AddComponent<SphereCollider>(0.5f);
  ball.AddComponent<RigidBody>();
  auto& ballHeard = ball.AddComponent<ContactRecorder>();

  // Long enough for the ball to fall from 6 and come to rest with its centre one radius, 0.5,
  // above the ground.
  Frames(150);
  EXPECT_NEAR(ball.GetPosition().y, 0.5f, 0.05f);  // fell straight through the trigger
  // The ball spends many frames inside the gate, yet each side hears of the entry once.
  ASSERT_EQ(gateHeard.triggers.size(), 1u);
  ASSERT_EQ(ballHeard.triggers.size(), 1u);
  EXPECT_EQ(gateHeard.triggers[0].other, &ball);
  EXPECT_EQ(gateHeard.triggers[0].otherBody, ball.GetComponent<RigidBody>());
  EXPECT_EQ(ballHeard.triggers[0].other, &gate);
  EXPECT_EQ(ballHeard.triggers[0].otherCollider, gate.GetComponent<BoxCollider>());
  // Triggers and contacts are kept in separate lists: passing through the gate must not count as a
  // touch.
  EXPECT_TRUE(gateHeard.contacts.empty());
  EXPECT_EQ(ballHeard.contacts.size(), 1u);  // the ground
}

TEST_F(ColliderTest, ATriggerOnAFallingBodyFallsWithItAndFeelsWhatItPasses) {
  Ground();
  GameObject& post = StaticBox("post", {1.5f, 3, 0}, {0.5f, 0.5f, 0.5f});  // beside the path, out of the box's way
  auto& postHeard = post.AddComponent<ContactRecorder>();
  GameObject& probe = scene.CreateObject("probe");
  probe.SetPosition({0, 8, 0});
  probe.AddComponent<BoxCollider>(Vec3(1));
  GameObject& feeler = probe.CreateChild("feeler");
  // The feeler has no body of its own, so the probe's body carries it. Its radius of 1.5 reaches
  // the post beside the path, while the probe's own box, 0.5 to each side, falls past.
  feeler.AddComponent<SphereCollider>(1.5f).SetTrigger(true);
  RigidBody& body = probe.AddComponent<RigidBody>();
  auto& probeHeard = probe.AddComponent<ContactRecorder>();
  Frames(150);
  EXPECT_NEAR(probe.GetPosition().y, 0.5f, 0.05f);
  EXPECT_NEAR(probe.GetPosition().x, 0.0f, 1e-3f);  // the feeler pushed nothing
  ASSERT_EQ(postHeard.triggers.size(), 1u);
  EXPECT_EQ(postHeard.triggers[0].otherBody, &body);
  EXPECT_EQ(postHeard.triggers[0].otherCollider, feeler.GetComponent<SphereCollider>());
  // The body's object is told too: of the post, and of the ground the feeler sinks into at rest.
  ASSERT_EQ(probeHeard.triggers.size(), 2u);
  // The order follows the fall: the post is met on the way down, the ground last. At rest the
  // feeler's centre is at 0.5, so its lower end lies at -1, below the ground's surface.
  EXPECT_EQ(probeHeard.triggers[0].other, &post);
  EXPECT_EQ(probeHeard.triggers[1].other->GetName(), "ground");
  ASSERT_NE(Down(0, 0), nullptr);
  EXPECT_EQ(Down(0, 0)->object, &feeler);  // queries see triggers, where the body is now
  // The resting centre at 0.5 plus the feeler's radius of 1.5 gives 2.
  EXPECT_NEAR(Down(0, 0)->point.y, 2.0f, 0.05f);
}

TEST_F(ColliderTest, ABodyIsMadeOfTheCollidersBelowItThatHaveNoBodyOfTheirOwn) {
  Ground();
  GameObject& cart = scene.CreateObject("cart");
  cart.SetPosition({0, 3, 0});
  GameObject& left = cart.CreateChild("left");
  left.SetLocalPosition({-2, 0, 0});
  left.AddComponent<BoxCollider>(Vec3(1));
  GameObject& right = cart.CreateChild("right");
  right.SetLocalPosition({2, 0, 0});
  right.AddComponent<BoxCollider>(Vec3(1));
  GameObject& flag = cart.CreateChild("flag");
  flag.SetLocalPosition({0, 2, 0});
  flag.AddComponent<BoxCollider>(Vec3(0.5f));
  // The flag gets its body before the cart does, so the cart's body must pass over a collider that
  // already has an owner. Being kinematic, the flag does not fall but follows its parent.
  RigidBody& flagBody = flag.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
  RigidBody& body = cart.AddComponent<RigidBody>();

  Frames(120);
  // Both wheels carry the cart level on the ground, and the kinematic flag rides along.
  EXPECT_NEAR(cart.GetPosition().y, 0.5f, 0.05f);
  EXPECT_TRUE(Approximately(cart.GetRotation(), kIdentity));
  ASSERT_NE(Down(-2, 0), nullptr);
  // A hit names the collider that was struck, here the child's, and separately the body that owns
  // it, which sits on the cart above.
  EXPECT_EQ(Down(-2, 0)->collider, left.GetComponent<BoxCollider>());
  EXPECT_EQ(Down(-2, 0)->body, &body);
  EXPECT_EQ(Down(2, 0)->body, &body);
  ASSERT_NE(Down(0, 0), nullptr);
  EXPECT_EQ(Down(0, 0)->body, &flagBody);
  // The cart rests at 0.5, the flag hangs 2 above it and is 0.5 high: 0.5 + 2 + 0.25 = 2.75.
  EXPECT_NEAR(Down(0, 0)->point.y, 2.75f, 0.06f);
}

TEST_F(ColliderTest, CollidersMoveToTheBodyAboveThemWhenBodiesComeGoOrTheyAreReparented) {
  GameObject& plane = scene.CreateObject("plane");
  // The bodies here are kinematic and no frames are run, so the piece stays at x = 3 and only its
  // owner changes from ray to ray.
  RigidBody& planeBody = plane.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
  GameObject& piece = plane.CreateChild("piece");
  piece.SetLocalPosition({3, 0, 0});
  piece.AddComponent<BoxCollider>(Vec3(1));
  ASSERT_NE(Down(3, 0), nullptr);
  EXPECT_EQ(Down(3, 0)->body, &planeBody);

  RigidBody& pieceBody = piece.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
  EXPECT_EQ(Down(3, 0)->body, &pieceBody);

  // With its own body gone, the piece falls back to the nearest body above it, the plane's.
  piece.RemoveComponent(pieceBody);
  EXPECT_EQ(Down(3, 0)->body, &planeBody);

  GameObject& shelf = scene.CreateObject("shelf");
  // The shelf has no body, so after the move there is none above the piece. The collider must stay
  // in the world all the same, as a static one.
  piece.SetParent(&shelf);
  ASSERT_NE(Down(3, 0), nullptr);
  EXPECT_EQ(Down(3, 0)->body, nullptr);  // static now
  EXPECT_EQ(Down(3, 0)->object, &piece);
}

TEST_F(ColliderTest, ABoxTakesTheBoundsOfItsMeshUnlessGivenASize) {
  GameObject& fitted = scene.CreateObject("fitted");
  // Two opposite corners fix the bounds: from (1, 0, -1) to (3, 2, 1) the size is 2 on each axis
  // and the centre (2, 1, 0). The filter is added first, so the box finds a mesh when it joins.
  fitted.AddComponent<MeshFilter>(MeshOf({{1, 0, -1}, {3, 2, 1}}));
  BoxCollider& box = fitted.AddComponent<BoxCollider>();
  EXPECT_EQ(box.GetSize(), Vec3(2, 2, 2));
  EXPECT_EQ(box.GetCenter(), Vec3(2, 1, 0));
  ASSERT_NE(Down(2, 0), nullptr);
  EXPECT_NEAR(Down(2, 0)->point.y, 2.0f, 1e-3f);
  // The box starts at x = 1, so a ray at 0 passes by. A box of the right size left centred on the
  // object would be hit here.
  EXPECT_EQ(Down(0, 0), nullptr);

  GameObject& sized = scene.CreateObject("sized");
  sized.SetPosition({10, 0, 0});
  sized.AddComponent<MeshFilter>(MeshOf({{0, 0, 0}, {3, 3, 3}}));
  // The mesh would give a size of 3, but a size passed in wins.
  EXPECT_EQ(sized.AddComponent<BoxCollider>(Vec3(1)).GetSize(), Vec3(1));
}

// Rays straight down onto shapes on a scaled object: they meet each surface where its size says.
struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> add;
  float top;  // expected height of the first surface below the ray, for an object at the origin scaled by 2
};

class ShapeTest : public ColliderTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, RaysMeetTheScaledSurface) {
  GameObject& object = scene.CreateObject(GetParam().name);
  object.SetLocalScale(Vec3(2));
  GetParam().add(object);
  ASSERT_NE(Down(0, 0), nullptr);
  EXPECT_NEAR(Down(0, 0)->point.y, GetParam().top, 0.02f);
  // The ray starts at 50 and its direction has length 1, so the distance is the drop to the
  // surface, such as 45 for the box.
  EXPECT_NEAR(Down(0, 0)->distance, 50.0f - GetParam().top, 0.02f);
  EXPECT_NEAR(Down(0, 0)->normal.y, 1.0f, 1e-3f);
}

// Each height is the shape's own top times the scale of 2. The box has its centre at 1 and half
// its height is 1.5, so 2.5 becomes 5. The upright capsule's 4 is its whole length with both caps,
// so its top is at 2 and becomes 4; lying down, only its radius of 0.5 counts, which becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vec3(1, 3, 1), Vec3(0, 1, 0)); }, 5.0f},
        ShapeCase{"Sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(1.5f); }, 3.0f},
        ShapeCase{"UprightCapsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 4.0f); }, 4.0f},
        ShapeCase{"LyingCapsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleAxis::kX); },
                  1.0f},
        ShapeCase{"Hull", [](GameObject& o) { o.AddComponent<MeshCollider>(MeshOf(Pyramid(2))); }, 4.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

TEST_F(ColliderTest, AColliderTakesAScaleSetAfterItJoined) {
  // A box of one unit on the ground: its top is at the world height of its scale.
  const struct {
    const char* name;
    // The change gets all three objects and uses what it needs. The new parent case passes false
    // to keep the box's local transform, so the box takes on the scale of 4 instead of keeping its
    // world size.
    std::function<void(GameObject& box, GameObject& parent, GameObject& big)> change;
    float top;
  } cases[] = {
      {"its own scale", [](GameObject& box, GameObject&, GameObject&) { box.SetLocalScale(Vec3(3)); }, 3.0f},
      {"its parent's", [](GameObject&, GameObject& parent, GameObject&) { parent.SetLocalScale(Vec3(2)); }, 2.0f},
      {"a scaled new parent", [](GameObject& box, GameObject&, GameObject& big) { box.SetParent(&big, false); }, 4.0f},
      {"a move only", [](GameObject& box, GameObject&, GameObject&) { box.SetLocalPosition({0, 0.5f, 0}); }, 1.5f},
  };
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The objects of earlier cases stay in the scene, so each case moves 10 units along, more than
    // the widest box of 4, to keep the rays apart.
    x += 10.0f;
    GameObject& parent = scene.CreateObject("parent");
    parent.SetPosition({x, 0, 0});
    GameObject& big = scene.CreateObject("big");
    big.SetPosition({x, 0, 0});
    big.SetLocalScale(Vec3(4));
    GameObject& box = parent.CreateChild("box");
    // The centre is raised by half the height, which puts the bottom at the object's origin.
    // Scaling then leaves the bottom at 0 and moves the top to exactly the scale.
    box.AddComponent<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
    // Frames run before the change so that the collider is already in the world at its first
    // scale; the check of 1 below proves it.
    Frames(2);
    ASSERT_NE(Down(x, 0), nullptr);
    EXPECT_NEAR(Down(x, 0)->point.y, 1.0f, 0.02f);
    c.change(box, parent, big);
    Frames(2);
    ASSERT_NE(Down(x, 0), nullptr);
    EXPECT_NEAR(Down(x, 0)->point.y, c.top, 0.02f);
  }
}

TEST_F(ColliderTest, AMeshColliderFollowsItsMeshAndCanBeSwitchedOff) {
  GameObject& tent = scene.CreateObject("tent");
  auto mesh = MeshOf(Pyramid(2));
  tent.AddComponent<MeshFilter>(mesh);
  // Given no mesh of its own, the collider takes the one in the object's filter.
  MeshCollider& hull = tent.AddComponent<MeshCollider>();
  ASSERT_NE(Down(0, 0), nullptr);
  EXPECT_NEAR(Down(0, 0)->point.y, 2.0f, 0.02f);

  // The last point is the pyramid's apex. The mesh object stays the same, so MarkChanged is what
  // tells the collider to build its hull anew.
  mesh->positions.back().y = 5.0f;  // changed in place
  mesh->MarkChanged();
  Frames(1);
  EXPECT_NEAR(Down(0, 0)->point.y, 5.0f, 0.02f);

  // Switching off takes the shape out of queries at once, and switching on brings it back, with no
  // frame run in either case.
  hull.SetEnabled(false);
  EXPECT_EQ(Down(0, 0), nullptr);
  hull.SetEnabled(true);
  ASSERT_NE(Down(0, 0), nullptr);

  // A mesh set directly replaces the filter's, whose apex is still at 5.
  hull.SetMesh(MeshOf(Pyramid(1)));
  EXPECT_NEAR(Down(0, 0)->point.y, 1.0f, 0.02f);
}

TEST_F(ColliderTest, AFlatMeshMakesNoHullWithOneErrorUntilItGainsAVolume) {
  LogCapture log;
  GameObject& sheet = scene.CreateObject("sheet");
  // All five points lie at y = 0, so they enclose no volume and no hull can be made.
  auto mesh = MeshOf({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 0, 0}});
  sheet.AddComponent<MeshCollider>(mesh);
  // Several frames pass with the mesh still flat, to show that the error is logged once and not
  // again each frame.
  Frames(3);
  EXPECT_EQ(Down(0, 0), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("mesh collider on 'sheet'"), std::string::npos) << log.Errors()[0];

  // Raising the middle point to 1 turns the sheet into a pyramid of height 1. Once marked as
  // changed, the mesh gets its hull in time for the very next ray.
  mesh->positions.back().y = 1.0f;
  mesh->MarkChanged();
  ASSERT_NE(Down(0, 0), nullptr);
  EXPECT_NEAR(Down(0, 0)->point.y, 1.0f, 0.02f);
  // The count covers the whole test, so the recovery must add no error either.
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
