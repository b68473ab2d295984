/*
 * Asks rays, sphere sweeps and overlap tests of a known scene and compares the colliders,
 * distances and order with values worked out from the box positions. The fixture builds a ground
 * and a row of three boxes, each on its own layer, so a mask can pick out any of them. Queries
 * write into the fixture's hit, hits and found, which the tests reuse from call to call. Most
 * tests ask without stepping the world first, so what has just been built or moved must already be
 * visible to queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// The shift is unsigned, so layer 31 is fine too. The layer must be from 0 to 31.
constexpr std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

// A row of 2 x 2 x 2 boxes along +Z, centred at y = 1 on a ground, each on its own layer:
// a wall at z = 5 (layer 3), a trigger at z = 10 (layer 4), a kinematic body at z = 15 (layer 5).
class QueryTest : public ::test_support::PhysicsTest {
 protected:
  // The boxes have half size 1, so along z the wall spans 4 to 6, the gate 9 to 11 and the crate
  // 14 to 16. The distances expected below follow from these faces.
  QueryTest()
      : ground(Ground(1)),
        wall(StaticBox("wall", {0, 1, 5}, {2, 2, 2}, 3)),
        gate(StaticBox("gate", {0, 1, 10}, {2, 2, 2}, 4)),
        crate(BoxBody("crate", {0, 1, 15}, {2, 2, 2}, {.kinematic = true}, 5)) {
    gate.GetComponent<BoxCollider>()->SetTrigger(true);
  }

  // Sorted by name, so that comparisons do not depend on the order in which an overlap test
  // reports colliders.
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->GetGameObject().GetName());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Kept in the order of the hits, because that order is itself under test in SphereCastAll.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.object->GetName());
    return names;
  }

  GameObject& ground;
  GameObject& wall;
  GameObject& gate;
  RigidBody& crate;
  RaycastHit hit;
  std::vector<RaycastHit> hits;
  std::vector<Collider*> found;
};

// The ray from (0, 1, 0) along +Z, with a mask: the nearest collider it lets through.
struct RayCase {
  const char* name;
  std::uint32_t mask;
  const char* object;  // null: no hit
  // Also the z of the hit point, since the ray starts at z = 0.
  float distance;
};

class RaycastTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestColliderTheMaskLetsThrough) {
  const RayCase& c = GetParam();
  // The direction has length 2 on purpose: distances must still come out in world units, 4 to the
  // wall and not 2.
  const bool any = physics.Raycast({0, 1, 0}, {0, 0, 2}, hit, PhysicsWorld::kUnlimited, c.mask);
  if (c.object == nullptr) {
    EXPECT_FALSE(any);
    return;
  }
  ASSERT_TRUE(any);
  EXPECT_EQ(hit.object->GetName(), c.object);
  EXPECT_EQ(hit.collider, hit.object->GetComponent<BoxCollider>());
  // Only the crate has a rigid body.
  EXPECT_EQ(hit.body, hit.object->GetComponent<RigidBody>());
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// The ray runs level at y = 1 and the ground's top is at y = 0, so a mask of the ground's layer
// alone finds nothing.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastTest,
                         ::testing::Values(RayCase{"Everything", PhysicsWorld::kAllLayers, "wall", 4.0f},
                                           RayCase{"TriggersToo", Bit(4) | Bit(5), "gate", 9.0f},
                                           RayCase{"ABody", Bit(5), "crate", 14.0f},
                                           RayCase{"NothingOnTheWay", Bit(1), nullptr, 0.0f},
                                           RayCase{"NoLayers", 0u, nullptr, 0.0f}),
                         [](const ::testing::TestParamInfo<RayCase>& p) { return std::string(p.param.name); });

// The wall's near face is at z = 4, so a ray of length 3.5 falls short and one of 4.5 reaches it.
// A zero direction is a miss.
TEST_F(QueryTest, ARayStopsAtItsLengthAndMissesFromInside) {
  EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, 0, 1}, hit, 3.5f));
  EXPECT_TRUE(physics.Raycast({0, 1, 0}, {0, 0, 1}, hit, 4.5f));
  ASSERT_TRUE(physics.Raycast({0, 1, 5}, {0, 0, 1}, hit));  // starts inside the wall
  EXPECT_EQ(hit.object, &gate);
  EXPECT_FALSE(physics.Raycast({0, 1, 0}, {0, 0, 0}, hit));
}

TEST_F(QueryTest, ASphereCastFindsTheNearestAndPassesThoseItStartsIn) {
  ASSERT_TRUE(physics.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object, &wall);
  // The distance is how far the centre travels: the face at 4 less the radius 0.5. The hit point
  // lies on the face itself.
  EXPECT_NEAR(hit.distance, 3.5f, 0.02f);
  EXPECT_NEAR(hit.point.z, 4.0f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 0.02f);

  // Starts inside the wall, which is passed over. The gate's face is at 9, so the centre moves 9 -
  // 0.5 - 5 = 3.5.
  ASSERT_TRUE(physics.SphereCast({0, 1, 5}, 0.5f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object, &gate);
  EXPECT_NEAR(hit.distance, 3.5f, 0.02f);
  EXPECT_FALSE(physics.SphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, hit, PhysicsWorld::kUnlimited, Bit(1)));
}

// Unlike SphereCast, the wall that the sphere starts in is reported, at distance 0. The crate's
// face is at 14, so its distance is 14 - 0.5 - 5 = 8.5.
TEST_F(QueryTest, ASphereCastAllFindsEveryColliderNearestFirstWithThoseItStartsInAtZero) {
  physics.SphereCastAll({0, 1, 5}, 0.5f, {0, 0, 1}, hits, 20.0f);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"wall", "gate", "crate"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_NEAR(hits[1].distance, 3.5f, 0.02f);
  EXPECT_NEAR(hits[2].distance, 8.5f, 0.02f);
  EXPECT_EQ(hits[2].body, &crate);

  physics.SphereCastAll({0, 1, 5}, 0.5f, {0, 0, 1}, hits, 20.0f, Bit(3) | Bit(5));
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"wall", "crate"}));
  // After 6 units the front of the sphere is at 5 + 6 + 0.5 = 11.5, past the gate's face but short
  // of the crate's.
  physics.SphereCastAll({0, 1, 5}, 0.5f, {0, 0, 1}, hits, 6.0f);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"wall", "gate"}));
}

// A sweep of length zero (or with no direction) is an overlap test: the same colliders.
struct SpotCase {
  const char* name;
  Vec3 center;
  float radius;
};

class ZeroSweepTest : public QueryTest, public ::testing::WithParamInterface<SpotCase> {};

// The overlap test supplies the expected answer, so the cases list no names of their own. Both
// forms of an empty sweep are tried: a direction with length 0, and an unlimited length with no
// direction.
TEST_P(ZeroSweepTest, FindsWhatTheOverlapTestFinds) {
  const SpotCase& c = GetParam();
  for (const std::uint32_t mask : {PhysicsWorld::kAllLayers, Bit(3) | Bit(4), Bit(1)}) {
    physics.OverlapSphere(c.center, c.radius, found, mask);
    const std::vector<std::string> overlapping = Names(found);
    physics.SphereCastAll(c.center, c.radius, {1, 0, 0}, hits, 0.0f, mask);
    std::vector<std::string> swept = Names(hits);
    // Every hit is at distance 0, so nearest first settles no order among them.
    std::sort(swept.begin(), swept.end());
    EXPECT_EQ(swept, overlapping) << "mask " << mask;
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](const RaycastHit& h) { return h.distance == 0.0f; }));
    physics.SphereCastAll(c.center, c.radius, Vec3(0.0f), hits, PhysicsWorld::kUnlimited, mask);
    EXPECT_EQ(hits.size(), overlapping.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, ZeroSweepTest,
                         ::testing::Values(SpotCase{"Empty", {0, 5, 0}, 1.0f}, SpotCase{"OneWall", {0, 1, 4}, 0.5f},
                                           SpotCase{"WallAndGate", {0, 1, 7.5f}, 2.0f},
                                           SpotCase{"GroundWallGate", {0, 0.5f, 7.5f}, 2.0f},
                                           SpotCase{"Everything", {0, 1, 10}, 6.0f}),
                         [](const ::testing::TestParamInfo<SpotCase>& p) { return std::string(p.param.name); });

TEST_F(QueryTest, OverlapTestsFindWhatTheyTouchOnTheMasksLayers) {
  // The nearest points are the top edges at y = 2, z = 6 and z = 9. Each is 0.5 down and 1.5
  // along, about 1.58 away and within the radius of 2, while the ground is 2.5 below.
  EXPECT_EQ(physics.OverlapSphere({0, 2.5f, 7.5f}, 2.0f, found), 2u);  // over the gap: both edges
  EXPECT_EQ(Names(found), (std::vector<std::string>{"gate", "wall"}));
  EXPECT_EQ(physics.OverlapSphere({0, 2.5f, 7.5f}, 2.0f, found, Bit(1) | Bit(4)), 1u);
  // The gap is 3 wide, so each side is 1.5 from the centre, as is the ground, and a radius of 1
  // reaches none of them.
  EXPECT_EQ(physics.OverlapSphere({0, 1.5f, 7.5f}, 1.0f, found), 0u);  // in the gap

  physics.OverlapCapsule({0, 1, 4}, {0, 1, 16}, 0.2f, found);
  EXPECT_EQ(Names(found), (std::vector<std::string>{"crate", "gate", "wall"}));
  // found is replaced by each query, not added to, so only the gate is left from the three before.
  physics.OverlapCapsule({0, 1, 4}, {0, 1, 16}, 0.2f, found, Bit(4));
  EXPECT_EQ(Names(found), (std::vector<std::string>{"gate"}));
  physics.OverlapCapsule({-3, 1, 5}, {3, 1, 5}, 0.2f, found);  // across the wall
  EXPECT_EQ(Names(found), (std::vector<std::string>{"wall"}));
  physics.OverlapCapsule({-3, 1, 7.5f}, {3, 1, 7.5f}, 0.2f, found);  // across the gap
  EXPECT_TRUE(found.empty());
}

// The sphere reaches both nose and tail, and the ray passes through the tail first, yet only the
// nose is on layer 26. The hit names the child as its object and the parent's rigid body as its
// body.
TEST_F(QueryTest, CollidersInsideABodyAreMatchedOnTheirOwnLayers) {
  GameObject& plane = scene.CreateObject("plane");
  plane.SetPosition({10, 1, 0});
  RigidBody& body = plane.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
  GameObject& nose = plane.CreateChild("nose");
  nose.SetLayer(26);
  nose.SetLocalPosition({0, 0, 1});
  nose.AddComponent<BoxCollider>(Vec3(1));
  GameObject& tail = plane.CreateChild("tail");
  tail.SetLocalPosition({0, 0, -1});
  tail.AddComponent<BoxCollider>(Vec3(1));
  physics.OverlapSphere({10, 1, 0}, 3.0f, found, Bit(26));
  ASSERT_EQ(Names(found), (std::vector<std::string>{"nose"}));
  ASSERT_TRUE(physics.Raycast({10, 1, -5}, {0, 0, 1}, hit, PhysicsWorld::kUnlimited, Bit(26)));
  EXPECT_EQ(hit.object, &nose);
  EXPECT_EQ(hit.body, &body);
}

// The parent is switched off, not the piece itself, and the ray then goes on to the ground. No
// frame runs between showing the holder again and the last ray, so the piece must be back at once,
// at the place it was given while hidden. Its top is at 1 + 0.5 = 1.5.
TEST_F(QueryTest, ABodyUnderAHiddenParentIsOutOfQueriesAndComesBackWhereItIsNow) {
  GameObject& holder = scene.CreateObject("holder");
  GameObject& piece = holder.CreateChild("piece");
  piece.SetPosition({5, 1, 0});
  piece.AddComponent<BoxCollider>(Vec3(1));
  piece.AddComponent<RigidBody>(RigidBodySettings{.kinematic = true});
  ASSERT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, &piece);

  holder.SetActive(false);
  EXPECT_TRUE(physics.Raycast({5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, &ground);
  EXPECT_EQ(physics.OverlapSphere({5, 1, 0}, 0.4f, found), 0u);
  piece.SetPosition({-5, 1, 0});  // moved while hidden
  Frames(1);

  holder.SetActive(true);
  ASSERT_TRUE(physics.Raycast({-5, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, &piece);
  EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
}

TEST_F(QueryTest, BadNumbersAreRefusedWithOneErrorEach) {
  ::test_support::LogCapture log;
  // A NaN start, a negative radius and a NaN end point are each refused as no result, with one
  // logged error apiece.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(physics.Raycast({nan, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(physics.SphereCastAll({0, 1, 0}, -1.0f, {0, 0, 1}, hits), 0u);
  EXPECT_EQ(physics.OverlapCapsule({0, 1, 0}, {0, nan, 0}, 1.0f, found), 0u);
  EXPECT_EQ(log.Errors().size(), 3u);
}

// The counter holds the queries made since the frame before: 3 rays and 1 overlap give 4, and a
// frame with none before it brings it back to 0.
TEST_F(QueryTest, QueriesAreCountedPerFrame) {
  Frames(1);
  for (int i = 0; i < 3; ++i) physics.Raycast({0, 1, 0}, {0, 0, 1}, hit);
  physics.OverlapSphere({0, 1, 5}, 1.0f, found);
  Frames(1);
  EXPECT_EQ(physics.GetCounters().queriesPerFrame, 4u);
  Frames(1);
  EXPECT_EQ(physics.GetCounters().queriesPerFrame, 0u);
}

}  // namespace
}  // namespace platform
