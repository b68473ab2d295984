// The queries of the simulation: ray casts, sphere sweeps and overlap tests against layer masks.
// Bullet filters by object; inside a compound each collider is checked on its own layer.

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/simulation.hpp"

namespace platform::physics_detail {
namespace {

// Longest ray or sweep: "unlimited" is clamped here, where float precision is still fine.
constexpr float kLongestQuery = 1.0e4f;

// The layer number serves as a bit index, so it must lie in 0 to 31. Layer 3 against mask 8 gives
// 8 >> 3 = 1, which is in; layer 2 gives 2, whose lowest bit is 0, which is out.
bool InMask(const ColliderState& collider, std::uint32_t mask) {
  return ((mask >> static_cast<unsigned>(collider.Layer())) & 1u) != 0;
}

// Coarse test on the whole object, made before any shape is looked at. A compound passes when one
// of its members is in the mask, so the callbacks still test the collider they actually hit.
// Objects without a part are refused here, which is why the callbacks can use the result of
// Part::Of unchecked.
bool PartInMask(const btBroadphaseProxy* proxy, std::uint32_t mask) {
  const Part* part = Part::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return part != nullptr && part->HasMemberIn(mask);
}

// Bullet puts the index of a compound's convex child into m_triangleIndex. A plain convex object
// comes without shape info and yields -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// Point and normal must already be in world space. The body stays null for a collider that has no
// part or whose part has no body.
void Fill(RaycastHit& hit, ColliderState& collider, const btVector3& point, const btVector3& normal, float distance) {
  hit.point = FromBt(point);
  hit.normal = FromBt(normal);
  hit.distance = distance;
  hit.collider = &collider.owner;
  hit.body = collider.part != nullptr && collider.part->body != nullptr ? &collider.part->body->owner : nullptr;
  hit.object = &collider.owner.GetGameObject();
}

class NearestRay final : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestRay(std::uint32_t mask) : m_mask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PartInMask(proxy, m_mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    ColliderState* collider = Part::Of(result.m_collisionObject)->MemberAt(ChildIndex(result.m_localShapeInfo));
    // Returning the fraction unchanged rejects the hit without shortening the ray. If a masked-out
    // child is hit at 0.3, a wanted collider at 0.6 can still be found.
    if (collider == nullptr || !InMask(*collider, m_mask)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    found = collider;
    // A local normal is only rotated, never translated, since it is a direction.
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }

  ColliderState* found = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  std::uint32_t m_mask;
};

// A sweep that reports each collider once, skipping those stamped by the overlap at its start.
// Keeping every hit leaves the fraction at 1, so that Bullet reports them all.
class Sweep final : public btCollisionWorld::ConvexResultCallback {
 public:
  // With `all` null the sweep keeps just the nearest hit; otherwise it appends to that vector.
  // `length` turns hit fractions into distances, so it must be the length of the sweep given to
  // Bullet.
  Sweep(std::uint32_t mask, std::uint32_t stamp, float length, std::vector<RaycastHit>* all)
      : m_mask(mask), m_stamp(stamp), m_length(length), m_all(all) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PartInMask(proxy, m_mask); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    ColliderState* collider = Part::Of(result.m_hitCollisionObject)->MemberAt(ChildIndex(result.m_localShapeInfo));
    if (collider == nullptr || !InMask(*collider, m_mask) || collider->queryStamp == m_stamp)
      return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    // Despite its name, m_hitPointLocal is in world space for convex sweeps. The distance is how
    // far the sphere's centre travelled: fraction 0.25 of a sweep of 20 gives 5.
    Fill(hit, *collider, result.m_hitPointLocal, normal, result.m_hitFraction * m_length);
    if (m_all != nullptr) {
      collider->queryStamp = m_stamp;
      m_all->push_back(hit);
      return m_closestHitFraction;
    }
    // The collider is not stamped in this mode, because a nearer hit on the same one, such as
    // another triangle of its mesh, must still be able to replace this hit. Lowering the fraction
    // makes Bullet drop whatever lies farther.
    nearest = hit;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }

  RaycastHit nearest;

 private:
  std::uint32_t m_mask;
  std::uint32_t m_stamp;
  float m_length;
  std::vector<RaycastHit>* m_all;
};

// Calls `found` once per collider in the mask that truly overlaps the probe.
template <class Found>
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  // `found` is held by reference, so it must outlive the collector.
  OverlapCollector(const btCollisionObject& probe, std::uint32_t mask, std::uint32_t stamp, Found& found)
      : m_probe(probe), m_mask(mask), m_stamp(stamp), m_found(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return PartInMask(proxy, m_mask); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*part0*/, int /*index0*/,
                           const btCollisionObjectWrapper* wrap1, int /*part1*/, int /*index1*/) override {
    // Bullet also reports pairs that are merely close. The distance is negative for penetration:
    // -0.02 counts, exact touch at 0 counts, a gap of 0.01 does not.
    if (point.getDistance() > 0.0f) return 0.0f;
    // Bullet may hand over the pair in either order. Its normal points from B toward A, so it is
    // right as it stands when the probe is A and has to be negated when the probe is B.
    const bool probeFirst = wrap0->getCollisionObject() == &m_probe;
    // Inside a compound the wrapper carries the child's own shape: that names the collider.
    ColliderState* collider = ColliderState::Of((probeFirst ? wrap1 : wrap0)->getCollisionShape());
    if (collider == nullptr || !InMask(*collider, m_mask) || collider->queryStamp == m_stamp) return 0.0f;
    // One pair of shapes can produce several contact points; the stamp lets only the first
    // through.
    collider->queryStamp = m_stamp;
    // The point on the collider, and the normal from it toward the probe.
    m_found(*collider, probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA(),
            probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    return 0.0f;
  }

 private:
  const btCollisionObject& m_probe;
  std::uint32_t m_mask;
  std::uint32_t m_stamp;
  Found& m_found;
};

}  // namespace

// Zero means there is nothing to sweep: the direction is too short to normalize, or the distance
// is zero or negative. An infinite distance becomes 10000. NaN must be ruled out beforehand, as
// BeginQuery does.
float Simulation::SweepLength(Vec3 direction, float maxDistance) {
  if (glm::length(direction) <= kNormalizeEpsilon) return 0.0f;
  return std::clamp(maxDistance, 0.0f, kLongestQuery);
}

bool Simulation::BeginQuery(const char* name, std::uint32_t mask, Vec3 origin, Vec3 direction, float radius,
                            float maxDistance) {
  // Counted before the checks, so rejected queries are included.
  ++m_frameQueries;
  // An infinite maxDistance is accepted, since SweepLength clamps it; only NaN is refused.
  if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(radius) || radius < 0.0f || std::isnan(maxDistance)) {
    Log::Error(std::string(name) +
               ": origin, direction and radius must be finite (radius 0 or more), distance a number");
    return false;
  }
  // Sync comes first because it can mark further parts stale, which RefreshBounds then brings up
  // to date for this mask.
  Sync();
  RefreshBounds(mask);
  // A new stamp outdates the marks of earlier queries at once, with no need to visit the colliders
  // and clear them.
  ++m_queryStamp;
  return true;
}

// Uses the current query stamp, so BeginQuery must have run. The colliders found stay stamped
// afterwards, and a sweep in the same query relies on that.
template <class Found>
void Simulation::Overlap(const btCollisionShape& shape, const btTransform& pose, std::uint32_t mask, Found found) {
  m_probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  m_probe.setWorldTransform(pose);
  OverlapCollector<Found> collector(m_probe, mask, m_queryStamp, found);
  m_dynamics->contactTest(&m_probe, collector);
  // The shape is a local of the calling query, so the shared probe must not keep pointing at it.
  m_probe.setCollisionShape(&m_emptyShape);
}

// `hit` is written only when the result is true.
bool Simulation::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t mask, RaycastHit& hit) {
  if (!BeginQuery("raycast", mask, origin, direction, 0.0f, maxDistance)) return false;
  const float length = SweepLength(direction, maxDistance);
  if (length <= 0.0f) return false;
  const btVector3 from = ToBt(origin);
  // Normalizing keeps the direction's own length out of the result, so fraction times length is a
  // true distance: 0.2 of a ray of 50 is 10.
  const btVector3 to = ToBt(origin + Normalize(direction) * length);
  NearestRay ray(mask);
  m_dynamics->rayTest(from, to, ray);
  if (ray.found == nullptr) return false;
  Fill(hit, *ray.found, from.lerp(to, ray.m_closestHitFraction), ray.normal.normalized(),
       ray.m_closestHitFraction * length);
  return true;
}

bool Simulation::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::uint32_t mask,
                            RaycastHit& hit) {
  if (!BeginQuery("sphere cast", mask, origin, direction, radius, maxDistance)) return false;
  const float length = SweepLength(direction, maxDistance);
  // Leaves before the overlap test, since colliders around the start are never reported by this
  // query anyway.
  if (length <= 0.0f) return false;
  const btSphereShape sphere(radius);
  const btTransform start(btQuaternion::getIdentity(), ToBt(origin));
  // Colliders the sphere starts in are stamped, so that the sweep passes them by.
  Overlap(sphere, start, mask, [](ColliderState&, const btVector3&, const btVector3&) {});
  Sweep sweep(mask, m_queryStamp, length, nullptr);
  const btTransform end(btQuaternion::getIdentity(), ToBt(origin + Normalize(direction) * length));
  m_dynamics->convexSweepTest(&sphere, start, end, sweep);
  if (sweep.nearest.collider == nullptr) return false;
  hit = sweep.nearest;
  return true;
}

std::size_t Simulation::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::uint32_t mask,
                                      std::vector<RaycastHit>& hits) {
  // Cleared before validation, so a rejected query leaves no old hits behind.
  hits.clear();
  if (!BeginQuery("sphere cast", mask, origin, direction, radius, maxDistance)) return 0;
  const btSphereShape sphere(radius);
  const btTransform start(btQuaternion::getIdentity(), ToBt(origin));
  Overlap(sphere, start, mask, [&hits](ColliderState& collider, const btVector3& point, const btVector3& normal) {
    RaycastHit& hit = hits.emplace_back();
    // Colliders the sphere starts in are reported at distance 0, unlike in SphereCast, which
    // passes them by.
    Fill(hit, collider, point, normal, 0.0f);
  });
  const float length = SweepLength(direction, maxDistance);
  // Without a usable direction or distance the starting overlaps are still returned.
  if (length > 0.0f) {
    // Sharing the stamp with the overlap above keeps a collider from being listed twice.
    Sweep sweep(mask, m_queryStamp, length, &hits);
    const btTransform end(btQuaternion::getIdentity(), ToBt(origin + Normalize(direction) * length));
    m_dynamics->convexSweepTest(&sphere, start, end, sweep);
  }
  // Equal distances, common among the starting overlaps at 0, are ordered by collider id, so the
  // result does not depend on the order in which Bullet reports.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->m_state->id < b.collider->m_state->id;
  });
  return hits.size();
}

std::size_t Simulation::OverlapSphere(Vec3 center, float radius, std::uint32_t mask,
                                      std::vector<Collider*>& colliders) {
  colliders.clear();
  if (!BeginQuery("sphere overlap", mask, center, Vec3(0.0f), radius, 0.0f)) return 0;
  const btSphereShape sphere(radius);
  Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), mask,
          [&colliders](ColliderState& collider, const btVector3&, const btVector3&) {
            colliders.push_back(&collider.owner);
          });
  return colliders.size();
}

std::size_t Simulation::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::uint32_t mask,
                                       std::vector<Collider*>& colliders) {
  colliders.clear();
  // The second point takes the direction's place only to have it checked for finite values.
  if (!BeginQuery("capsule overlap", mask, point0, point1, radius, 0.0f)) return 0;
  const Vec3 along = point1 - point0;
  // The height is the distance between the cap centres, without the caps. Points (0,0,0) and
  // (0,2,0) with radius 0.5 give height 2, centre (0,1,0) and a total extent of 3.
  const btCapsuleShape capsule(radius, glm::length(along));  // Bullet's capsule lies along Y
  const btTransform pose(ToBt(FromToRotation(axis::kUp, along)), ToBt((point0 + point1) * 0.5f));
  Overlap(capsule, pose, mask, [&colliders](ColliderState& collider, const btVector3&, const btVector3&) {
    colliders.push_back(&collider.owner);
  });
  return colliders.size();
}

}  // namespace platform::physics_detail
