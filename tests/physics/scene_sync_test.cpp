/*
 * Checks that the scene's transforms and the simulation agree in both directions: objects moved by
 * game code reach the simulation, and bodies moved by the simulation are written back to their
 * objects. Many tests build the same tree, a floor body whose holder child has the slab collider
 * and carries a row of fragments with bodies of their own, then move it, drop it or take it apart.
 * The world's counters show how much was synced in the latest step, and ray, sweep and overlap
 * queries show where colliders really are.
 */
#include <gtest/gtest.h>

#include <functional>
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
      // Layer 21 is switched off against every layer, itself included. The next line also turns
      // off the pair 22 and 21, so the two agree and their order does not matter.
      settings.layerCollisions.SetCollide(21, layer, false);
      settings.layerCollisions.SetCollide(22, layer, layer == 0 || layer == 20 || layer == 22);
    }
    return settings;
  }
  // `BuildingLayers` is static, so it can be called here before the fixture itself exists.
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
    // The slab is half a unit thick and centred 0.25 below the holder, which puts its top exactly
    // at the floor's own height.
    holder.AddComponent<BoxCollider>(Vec3(static_cast<float>(count), 0.5f, 1), Vec3(0, -0.25f, 0));
    for (int i = 0; i < count; ++i) {
      GameObject& fragment = holder.CreateChild("fragment " + std::to_string(i));
      fragment.SetLayer(21);
      // Centres the row on the holder, one unit apart: five fragments sit at x = -2 to 2. At 0.5
      // up, a unit box stands on the top of the slab.
      fragment.SetLocalPosition({static_cast<float>(i) - 0.5f * static_cast<float>(count - 1), 0.5f, 0});
      fragment.AddComponent<BoxCollider>(Vec3(1)).SetTrigger(true);
      // Every fragment is a body, so a floor adds `count` + 1 bodies; the holder has just a
      // collider, which belongs to the floor's body.
      fragment.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
    }
    return floor;
  }

  // Filled by the queries, so it is read only after a query is asserted to have hit.
  RaycastHit hit;
};

TEST_F(SceneSyncTest, OnlyTheTransformsGameCodeMovedReachTheSimulation) {
  GameObject& floor = Floor(5, 40);
  Frames(3);
  // The floor and its 40 fragments. Nothing has moved since creation, so an idle building must
  // cost no syncing, and the fragments standing on the slab make no contacts because their layer
  // meets nothing.
  EXPECT_EQ(physics.GetCounters().bodies, 41u);
  EXPECT_EQ(physics.GetCounters().syncedTransforms, 0u);
  EXPECT_EQ(physics.GetCounters().awakeBodies, 0u);
  EXPECT_EQ(physics.GetCounters().contacts, 0u);

  GameObject& holder = *floor.GetChild(0);
  // Four units along Z takes the three clear of the slab and their neighbours, so the ray straight
  // down at z = 4 can meet only the chosen fragment.
  for (std::size_t i : {3u, 17u, 30u}) holder.GetChild(i)->Translate({0, 0, 4}, Space::kWorld);
  Frames(1);
  // The three moved fragments alone are counted, and the count falls back to 0 on the next frame.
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
    // Ten units between cases keeps their bodies apart.
    object.SetPosition({x += 10.0f, 5, 0});
    object.AddComponent<BoxCollider>(Vec3(1));
    RigidBody& body = object.AddComponent<RigidBody>(RigidBodySettings{.useGravity = false});
    object.CreateChild("child").AddComponent<BoxCollider>(Vec3(1), Vec3(0, 2, 0));
    // Lets the syncing caused by creating the objects pass before anything is measured.
    Frames(2);
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    // Two frames are needed: the first moves the body and writes it back, which moves the child,
    // and the second one's sync counts that child.
    Frames(2);
    // The still body must be awake too. Otherwise its count of 0 could come from sleeping and not
    // from having stayed in place.
    EXPECT_EQ(physics.GetCounters().awakeBodies, 1u);
    EXPECT_EQ(physics.GetCounters().syncedTransforms, c.synced);
    // Takes this case's body out, so that the counters in the next case describe one body.
    object.SetActive(false);
  }
}

TEST_F(SceneSyncTest, AFragmentLeavingItsFloorFliesAndLands) {
  Ground();
  GameObject& floor = Floor(3, 5);
  GameObject& loose = scene.CreateObject("loose");
  GameObject& fragment = *floor.GetChild(0)->GetChild(2);
  Frames(2);
  // On layer 22 the fragment meets the slab and the ground, once it is also dynamic and no longer
  // a trigger.
  fragment.SetLayer(22);
  fragment.SetParent(&loose);
  RigidBody& body = *fragment.GetComponent<RigidBody>();
  body.SetKinematic(false);
  fragment.GetComponent<BoxCollider>()->SetTrigger(false);
  body.SetMass(2.0f);
  // 300 for one step of 1/60 s is 5 units per second, sent along Z because the slab ends only half
  // a unit away on that side.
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
  // The slab's underside is half a unit below the floor's origin, so a floor lying on the ground
  // has its origin at 0.5. The fragment's centre is then at 1.0 and its top at 1.5, where the ray
  // below must hit.
  EXPECT_NEAR(floor.GetPosition().y, 0.5f, 0.05f);
  GameObject& middle = *floor.GetChild(0)->GetChild(1);
  EXPECT_NEAR(middle.GetPosition().y, 1.0f, 0.05f);
  // The mask admits layer 21 only. The fragment is found although it is a trigger.
  ASSERT_TRUE(physics.Raycast({0, 20, 0}, {0, -1, 0}, hit, PhysicsWorld::kUnlimited, 1u << 21));
  EXPECT_EQ(hit.object, &middle);
  EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
}

TEST_F(SceneSyncTest, AFallingFloorSyncsItsHolderAndNotTheFragmentsItCarries) {
  GameObject& floor = Floor(30, 40);
  Frames(2);
  floor.GetComponent<RigidBody>()->SetKinematic(false);
  Frames(10);
  // Shows that the floor really fell; a floor that stood still could not tell whether the
  // fragments are spared.
  EXPECT_LT(floor.GetPosition().y, 29.9f);
  // Syncing each carried fragment as well would make this 41.
  EXPECT_EQ(physics.GetCounters().syncedTransforms, 1u);  // the holder the floor's write moved
}

TEST_F(SceneSyncTest, QueriesFindTheFragmentsOfAFallingFloorWhereTheyAreNow) {
  // Each query looks for the middle fragment on the in-floor layer while the floor is still
  // falling, through the place the fragment is drawn.
  const struct {
    const char* name;
    std::function<GameObject*(PhysicsWorld&, Vec3)> find;
  } cases[] = {
      {"ray",
       [](PhysicsWorld& p, Vec3 at) {
         RaycastHit found;
         // From 5 units above the centre the ray meets the top of the unit box after 4.5, within
         // its reach of 6.
         const bool any = p.Raycast(at + Vec3(0, 5, 0), {0, -1, 0}, found, 6.0f, 1u << 21);
         return any ? found.object : nullptr;
       }},
      {"sphere sweep",
       [](PhysicsWorld& p, Vec3 at) {
         RaycastHit found;
         const bool any = p.SphereCast(at + Vec3(0, 5, 0), 0.1f, {0, -1, 0}, found, 6.0f, 1u << 21);
         return any ? found.object : nullptr;
       }},
      {"overlap",
       [](PhysicsWorld& p, Vec3 at) {
         std::vector<Collider*> found;
         // Exactly one result is required, which keeps `front` off an empty list and also proves
         // that the neighbours, whose nearest faces are half a unit from the centre, are not
         // reported.
         return p.OverlapSphere(at, 0.1f, found, 1u << 21) == 1 ? &found.front()->GetGameObject() : nullptr;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& floor = Floor(30, 3);
    Frames(2);
    floor.GetComponent<RigidBody>()->SetKinematic(false);
    Frames(60);
    GameObject& middle = *floor.GetChild(0)->GetChild(1);
    // The fragment started at 30.5, so a query that still used the starting place would be more
    // than three units out.
    ASSERT_LT(middle.GetPosition().y, 27.0f);  // well below where it started
    EXPECT_EQ(c.find(physics, middle.GetPosition()), &middle);
    // The next case builds its floor at the same place, so this one has to leave the simulation
    // first.
    floor.SetActive(false);
  }
}

TEST_F(SceneSyncTest, AFragmentFreedFromAFallingFloorStartsWhereItIsSeen) {
  GameObject& floor = Floor(30, 5);
  GameObject& loose = scene.CreateObject("loose");
  Frames(2);
  floor.GetComponent<RigidBody>()->SetKinematic(false);
  Frames(40);
  GameObject& fragment = *floor.GetChild(0)->GetChild(2);
  // Taken while the fragment is still carried, as the place where the freed body has to start.
  const Vec3 seen = fragment.GetPosition();
  ASSERT_LT(seen.y, 29.0f);  // two metres below where it started
  fragment.SetLayer(22);
  fragment.SetParent(&loose);
  fragment.GetComponent<BoxCollider>()->SetTrigger(false);
  fragment.GetComponent<RigidBody>()->SetKinematic(false);
  Frames(1);
  // A body starting from its place before the fall would be over 1.5 units away.
  EXPECT_LT(glm::distance(fragment.GetPosition(), seen), 0.25f);  // one step of its fall at most
  ASSERT_TRUE(physics.Raycast(fragment.GetPosition() + Vec3(0, 5, 0), {0, -1, 0}, hit, 6.0f, 1u << 22));
  EXPECT_EQ(hit.object, &fragment);
}

TEST_F(SceneSyncTest, AFragmentLetGoByItsCarrierIsFoundWhereItIsAfterTheFloorMoves) {
  // Ways a fragment's holder stops standing for it; the floor is then moved by game code.
  const struct {
    const char* name;
    std::function<void(GameObject& holder, GameObject& fragment)> letGo;
  } cases[] = {
      {"the holder's collider goes", [](GameObject& holder, GameObject&) {
         // Without this collider the holder has no shape left to carry the fragment with.
         holder.GetComponent<BoxCollider>()->SetEnabled(false);
       }},
      {"the fragment is put under a plain object", [](GameObject& holder, GameObject& fragment) {
         // The new parent has no collider or body, so the fragment's direct parent is no longer
         // the holder.
         fragment.SetParent(&holder.CreateChild("plain"));
       }},
  };
  float z = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& floor = Floor(5, 3);
    // Floors from earlier cases stay in the scene, so each case gets its own strip along Z.
    floor.SetPosition({0, 5, z += 10.0f});
    GameObject& holder = *floor.GetChild(0);
    GameObject& fragment = *holder.GetChild(1);
    // The fragment is carried for two frames before it is let go, and has two more to settle, so
    // the move is tested against a finished change.
    Frames(2);
    c.letGo(holder, fragment);
    Frames(2);
    floor.Translate({0, 0, 3}, Space::kWorld);
    Frames(1);
    const Vec3 at = fragment.GetPosition();
    ASSERT_NEAR(at.z, z + 3.0f, 1e-4f);
    ASSERT_TRUE(physics.Raycast(at + Vec3(0, 5, 0), {0, -1, 0}, hit, 6.0f, 1u << 21));
    EXPECT_EQ(hit.object, &fragment);
    EXPECT_NEAR(hit.point.y, at.y + 0.5f, 1e-3f);
  }
}

TEST_F(SceneSyncTest, AHiddenBodyLeavesAndComesBackWhereItIsNow) {
  Ground();
  RigidBody& crate = BoxBody("crate", {0, 0.5f, 0}, {1, 1, 1});
  Frames(10);
  GameObject& object = crate.GetGameObject();
  object.SetActive(false);
  // The body leaves at once, with no frame in between.
  EXPECT_EQ(physics.GetCounters().bodies, 0u);
  object.SetPosition({5, 4, 0});
  Frames(10);
  ASSERT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);  // the ground: the crate is out
  object.SetActive(true);
  // Again without a frame: the collider must be back at the position set while the object was
  // hidden, not at the old one.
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
  // Stops the test here if a copy was not made, since both are dereferenced from now on.
  ASSERT_TRUE(a != nullptr && b != nullptr);
  // Different heights and six units apart, so each copy has its own fall. Both are two units tall
  // and therefore come to rest with their centres at 1.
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
  // 4 units per second for a second takes the parent to x = 4. An ordinary child would follow, but
  // the piece has a body of its own.
  planeBody.SetVelocity({4, 0, 0});
  Frames(60);
  EXPECT_NEAR(plane.GetPosition().x, 4.0f, 0.1f);
  EXPECT_NEAR(piece.GetPosition().x, 0.0f, 1e-3f);  // not dragged along by its parent
  EXPECT_LT(piece.GetPosition().y, -6.0f);          // falling on its own
}

}  // namespace
}  // namespace platform
