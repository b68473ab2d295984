#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.hpp"

namespace platform {
namespace {

class SceneSyncTest : public ::test_support::PhysicsTest {
 protected:
  // Layers as a building uses them: floors 20, fragments in their floor 21 (which meet nothing),
  // loose fragments 22 (which meet the ground, floors and each other).
  static PhysicsSettings BuildingLayers() {
    PhysicsSettings settings;
    for (int layer = 0; layer < LayerCollisionMatrix::kLayerCount; ++layer) {
      settings.layerCollisions.SetCollide(21, layer, false);
      settings.layerCollisions.SetCollide(22, layer, layer == 0 || layer == 20 || layer == 22);
    }
    return settings;
  }
  SceneSyncTest() : PhysicsTest(BuildingLayers()) {}

  // A floor slab (a body whose collider sits on its holder) at height `y`, with `count`
  // fragments in a row on the slab, under the holder, as kinematic triggers.
  GameObject& Floor(float y, int count) {
    GameObject& floor = scene.CreateObject("floor");
    floor.SetLayer(20);
    floor.SetPosition({0, y, 0});
    floor.AddComponent<RigidBody>(RigidBodySettings{.mass = 10.0f, .kinematic = true});
    GameObject& holder = floor.CreateChild("holder");
    holder.SetLayer(20);
    holder.AddComponent<BoxCollider>(Vec3(static_cast<float>(count), 0.5f, 1), Vec3(0, -0.25f, 0));
    for (int i = 0; i < count; ++i) {
      GameObject& fragment = holder.CreateChild("fragment " + std::to_string(i));
      fragment.SetLayer(21);
      fragment.SetLocalPosition({static_cast<float>(i) - 0.5f * static_cast<float>(count - 1), 0.5f, 0});
      fragment.AddComponent<BoxCollider>(Vec3(1)).SetTrigger(true);
      fragment.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
    }
    return floor;
  }

  RaycastHit hit;
};

TEST_F(SceneSyncTest, OnlyTheTransformsGameCodeMovedReachTheSimulation) {
  GameObject& floor = Floor(5, 40);
  Frames(3);
  EXPECT_EQ(physics.GetCounters().bodies, 41u);
  EXPECT_EQ(physics.GetCounters().syncedTransforms, 0u);
  EXPECT_EQ(physics.GetCounters().awakeBodies, 0u);
  EXPECT_EQ(physics.GetCounters().contacts, 0u);

  GameObject& holder = *floor.GetChild(0);
  for (std::size_t i : {3u, 17u, 30u}) holder.GetChild(i)->Translate({0, 0, 4}, Space::kWorld);
  Frames(1);
  EXPECT_EQ(physics.GetCounters().syncedTransforms, 3u);
  Frames(1);
  EXPECT_EQ(physics.GetCounters().syncedTransforms, 0u);
  ASSERT_TRUE(physics.Raycast({holder.GetChild(17)->GetPosition().x, 20, 4}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, holder.GetChild(17));
}

TEST_F(SceneSyncTest, OnlyBodiesThatMovedAreWrittenBack) {
  // Each body, awake and without gravity, carries a child collider: a body written back moves
  // its child, which the next step's sync then counts.
  const struct {
    const char* name;
    Vec3 velocity;
    Vec3 spin;
    std::size_t synced;
  } cases[] = {{"still", {0, 0, 0}, {0, 0, 0}, 0u}, {"moving", {1, 0, 0}, {0, 0, 0}, 1u},
               {"turning", {0, 0, 0}, {0, 1, 0}, 1u}};
  float x = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = scene.CreateObject(c.name);
    object.SetPosition({x += 10.0f, 5, 0});
    object.AddComponent<BoxCollider>(Vec3(1));
    RigidBody& body = object.AddComponent<RigidBody>(RigidBodySettings{.useGravity = false});
    object.CreateChild("child").AddComponent<BoxCollider>(Vec3(1), Vec3(0, 2, 0));
    Frames(2);
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    Frames(2);
    EXPECT_EQ(physics.GetCounters().awakeBodies, 1u);
    EXPECT_EQ(physics.GetCounters().syncedTransforms, c.synced);
    object.SetActive(false);
  }
}

TEST_F(SceneSyncTest, AFragmentLeavingItsFloorFliesAndLands) {
  Ground();
  GameObject& floor = Floor(3, 5);
  GameObject& loose = scene.CreateObject("loose");
  GameObject& fragment = *floor.GetChild(0)->GetChild(2);
  Frames(2);
  fragment.SetLayer(22);
  fragment.SetParent(&loose);
  RigidBody& body = *fragment.GetComponent<RigidBody>();
  body.SetKinematic(false);
  fragment.GetComponent<BoxCollider>()->SetTrigger(false);
  body.SetMass(2.0f);
  body.AddForce({0, 0, 300}, ForceMode::kAcceleration);
  Frames(1);
  EXPECT_NEAR(body.GetVelocity().z, 300.0f * kStep, 0.1f);  // less a little friction with the slab
  Frames(240);
  EXPECT_GT(fragment.GetPosition().z, 2.0f);          // flew off the slab
  EXPECT_NEAR(fragment.GetPosition().y, 0.5f, 0.1f);  // and rests on the ground
  EXPECT_EQ(floor.GetPosition(), Vec3(0, 3, 0));      // the kinematic floor never moved
}

TEST_F(SceneSyncTest, FragmentsInAFallingFloorRideItDown) {
  Ground();
  GameObject& floor = Floor(6, 3);
  Frames(2);
  floor.GetComponent<RigidBody>()->SetKinematic(false);
  Frames(150);
  EXPECT_NEAR(floor.GetPosition().y, 0.5f, 0.05f);
  GameObject& middle = *floor.GetChild(0)->GetChild(1);
  EXPECT_NEAR(middle.GetPosition().y, 1.0f, 0.05f);
  ASSERT_TRUE(physics.Raycast({0, 20, 0}, {0, -1, 0}, hit, PhysicsWorld::kUnlimited, 1u << 21));
  EXPECT_EQ(hit.object, &middle);
  EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
}

TEST_F(SceneSyncTest, AHiddenBodyLeavesAndComesBackWhereItIsNow) {
  Ground();
  RigidBody& crate = BoxBody("crate", {0, 0.5f, 0}, {1, 1, 1});
  Frames(10);
  GameObject& object = crate.GetGameObject();
  object.SetActive(false);
  EXPECT_EQ(physics.GetCounters().bodies, 0u);
  object.SetPosition({5, 4, 0});
  Frames(10);
  ASSERT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);  // the ground: the crate is out
  object.SetActive(true);
  ASSERT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, &object);
  Frames(90);
  EXPECT_NEAR(object.GetPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(object.GetPosition().y, 0.5f, 0.05f);  // fell from where it was put
}

TEST_F(SceneSyncTest, CopiesOfATemplateCarryItsSettingsAndSimulateOnTheirOwn) {
  Ground();
  world.GetResources().RegisterTemplate("Debris/Brick", [](GameObject& root) {
    root.AddComponent<BoxCollider>(Vec3(1, 2, 1));
    root.AddComponent<RigidBody>(RigidBodySettings{.mass = 3.0f, .drag = 0.5f});
  });
  GameObject* a = world.InstantiateTemplate("Debris/Brick");
  GameObject* b = world.InstantiateTemplate("Debris/Brick");
  ASSERT_TRUE(a != nullptr && b != nullptr);
  a->SetPosition({-3, 4, 0});
  b->SetPosition({3, 2, 0});
  EXPECT_EQ(physics.GetCounters().bodies, 2u);  // the template itself takes no part
  EXPECT_EQ(b->GetComponent<RigidBody>()->GetMass(), 3.0f);
  EXPECT_EQ(b->GetComponent<RigidBody>()->GetDrag(), 0.5f);
  EXPECT_EQ(b->GetComponent<BoxCollider>()->GetSize(), Vec3(1, 2, 1));
  Frames(150);
  EXPECT_NEAR(a->GetPosition().y, 1.0f, 0.05f);
  EXPECT_NEAR(b->GetPosition().y, 1.0f, 0.05f);
  EXPECT_NEAR(a->GetPosition().x, -3.0f, 1e-3f);
  EXPECT_NEAR(b->GetPosition().x, 3.0f, 1e-3f);
}

TEST_F(SceneSyncTest, ABodyUnderAnotherMovingBodyKeepsItsOwnMotion) {
  GameObject& plane = scene.CreateObject("plane");
  plane.AddComponent<BoxCollider>(Vec3(1));
  RigidBody& planeBody = plane.AddComponent<RigidBody>(RigidBodySettings{.useGravity = false});
  GameObject& piece = plane.CreateChild("piece");
  piece.SetLocalPosition({0, -3, 0});
  piece.AddComponent<BoxCollider>(Vec3(0.5f));
  piece.AddComponent<RigidBody>();
  Frames(1);
  planeBody.SetVelocity({4, 0, 0});
  Frames(60);
  EXPECT_NEAR(plane.GetPosition().x, 4.0f, 0.1f);
  EXPECT_NEAR(piece.GetPosition().x, 0.0f, 1e-3f);  // not dragged along by its parent
  EXPECT_LT(piece.GetPosition().y, -6.0f);          // falling on its own
}

}  // namespace
}  // namespace platform
