#pragma once
// The Bullet world behind PhysicsWorld, and how the scene reaches it.
//
// Components join and leave from their hooks. Leaving takes things out of Bullet at once (a
// hidden collider must not be hit, a freed shape must not be used); joining and changes only
// mark what needs doing, and Sync does it before every step and every query: moved transforms
// are passed on (only those), colliders find the body they belong to, parts are reassembled.
//
// A moved part that pairs with nothing (fragments still in their floor) is only marked: its pose
// and broadphase bounds go stale, since no pair reads them, and a query whose mask takes in its
// layers brings them up to date first. Anything that could let it pair (a new layer, matrix,
// shape, kind or body) reassembles the part, which puts it into the broadphase afresh.
//
// An object made only of such parts under a parent the physics knows (a fragment under its
// floor's holder) goes further: it is carried by its parent's node, the world stops reporting
// the moves it makes with its parent, and a move of the parent marks all it carries stale at
// once. A falling floor then costs its body and its holder, however many fragments ride it.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/detail/body_state.hpp"
#include "platform/physics/detail/collider_state.hpp"
#include "platform/physics/detail/filters.hpp"
#include "platform/physics/detail/pair_set.hpp"
#include "platform/physics/detail/physics_node.hpp"
#include "platform/physics/physics_counters.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class World;
}  // namespace platform

namespace platform::physics_detail {

class Simulation {
 public:
  Simulation(World& world, const PhysicsSettings& settings);
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  [[nodiscard]] const PhysicsSettings& GetSettings() const { return m_settings; }
  bool SetSettings(const PhysicsSettings& settings);
  [[nodiscard]] bool LayersCollide(int a, int b) const { return m_settings.layerCollisions.Collide(a, b); }
  [[nodiscard]] const PhysicsCounters& GetCounters() const { return m_counters; }
  [[nodiscard]] btCollisionShape& EmptyShape() { return m_emptyShape; }
  [[nodiscard]] std::uint32_t NextColliderId() { return ++m_lastColliderId; }

  // --- Membership and changes, from the components ---------------------------------------------
  void Join(BodyState& body);
  void Leave(BodyState& body);
  void Join(ColliderState& collider);
  void Leave(ColliderState& collider);
  /// The collider's trigger flag changed, or (`shapeChanged`) its shape.
  void Refresh(ColliderState& collider, bool shapeChanged);
  /// The body switched between kinematic and dynamic.
  void RefreshKind(BodyState& body);
  /// Gravity, drag or frozen axes of the body changed.
  void RefreshSettings(BodyState& body);
  /// A force or acceleration to apply at the next step.
  void QueueForce(BodyState& body, Vec3 value, bool isAcceleration);

  // --- Frames -------------------------------------------------------------------------------
  void BeginFrame();
  void Step(float dt);

  // --- Queries (see PhysicsWorld) -------------------------------------------------------------
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t mask, RaycastHit& hit);
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::uint32_t mask, RaycastHit& hit);
  std::size_t SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::uint32_t mask,
                            std::vector<RaycastHit>& hits);
  std::size_t OverlapSphere(Vec3 center, float radius, std::uint32_t mask, std::vector<Collider*>& colliders);
  std::size_t OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::uint32_t mask,
                             std::vector<Collider*>& colliders);

 private:
  /// A pair that started touching in the last step, waiting to be told.
  struct NewContact {
    ColliderState* a;
    ColliderState* b;
    btVector3 point;   // on b
    btVector3 normal;  // from b toward a
    bool trigger;
  };

  void Sync();
  void SyncMoved(GameObject& object);
  void BodyMoved(BodyState& body);
  /// `rescaled`: the object's world scale may have changed since it was last looked at.
  void ColliderMoved(ColliderState& collider, BodyState* bodyHere, bool rescaled);
  void Resolve(ColliderState& collider);
  bool BuildShape(ColliderState& collider, Vec3 scale);
  void Attach(ColliderState& collider, Part& part);
  void Detach(ColliderState& collider);
  void Rebuild(Part& part);
  void PutIn(Part& part);
  void TakeOut(Part& part);
  /// Wakes the sleeping dynamic bodies in contact with `object`, which is about to leave.
  void WakeTouching(const btCollisionObject& object);
  void Place(Part& part, const btTransform& frame);
  /// Whether `part` is in the world as it stands and pairs with nothing, so that only queries
  /// need its pose.
  [[nodiscard]] static bool IsLone(const Part& part);
  /// Leaves the pose and bounds of `part` to the next query whose mask takes in its layers.
  void MarkStale(Part& part);
  /// Brings the poses and broadphase bounds of the stale parts on layers of `mask` up to date.
  void RefreshBounds(std::uint32_t mask);
  void RetryIfOut(Part& part);
  void MarkPending(ColliderState& collider, bool shapeChanged);
  void MarkDirty(Part& part);
  void ApplyBodySettings(BodyState& body);
  void AddDynamic(BodyState& body);
  void RemoveDynamic(BodyState& body);

  /// Whether `node` can leave its moves with its parent to its parent's node: its parts pair with
  /// nothing and are placed in its own frame, and the parent's node is carried by none.
  [[nodiscard]] static bool CanBeCarried(const PhysicsNode& node);
  /// Looks at `node` again, at the end of the sync, for whether it is carried.
  void Recheck(PhysicsNode& node);
  /// Carries `node` by its parent's node, or stops carrying it, as it now stands.
  void UpdateCarried(PhysicsNode& node);
  void Carry(PhysicsNode& node, PhysicsNode& carrier);
  /// Stops carrying `node`: the world reports its moves again.
  void Uncarry(PhysicsNode& node);
  /// What `node` carries lags behind its move until a query whose mask takes in its layers.
  void CarrierMoved(PhysicsNode& node);
  /// Leaves the poses of the lone parts of `node` to the next query that asks for them.
  void MarkStaleParts(const PhysicsNode& node);

  /// The nearest joined body at or above `object`.
  [[nodiscard]] BodyState* OwnerOf(const GameObject& object) const;
  /// The shape frame of `collider` relative to the owner frame of `part`.
  [[nodiscard]] btTransform LocalIn(const ColliderState& collider, const Part& part) const;
  PhysicsNode& NodeOf(GameObject& object);
  void ReleaseNode(GameObject& object);

  void ApplyQueuedForces(float dt);
  void RecordStepVelocities();
  void RestWoken();
  void WriteBack();
  void Write(BodyState& body, const btTransform& frame);
  void CollectContacts();
  void DispatchContacts();
  void Deliver(std::size_t index, bool toA);
  [[nodiscard]] btVector3 VelocityAt(const ColliderState& collider, const btVector3& point) const;

  /// Sync (with the bounds `mask` needs) and count a query; false (with an error) when its
  /// numbers are not finite.
  bool BeginQuery(const char* name, std::uint32_t mask, Vec3 origin, Vec3 direction, float radius, float maxDistance);
  /// Colliders overlapping `shape` at `pose`; `found` sees each once, with the contact point.
  template <class Found>
  void Overlap(const btCollisionShape& shape, const btTransform& pose, std::uint32_t mask, Found found);
  /// A sweep's start and end, clamped to the longest distance Bullet handles well.
  [[nodiscard]] static float SweepLength(Vec3 direction, float maxDistance);

  World& m_world;
  PhysicsSettings m_settings;
  btEmptyShape m_emptyShape;
  PairFilter m_pairFilter;
  std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;
  btCollisionObject m_probe;  // carries the shape of overlap queries

  std::vector<std::unique_ptr<PhysicsNode>> m_nodes;
  std::vector<BodyState*> m_bodies;
  std::vector<BodyState*> m_dynamicBodies;
  std::vector<BodyState*> m_forced;
  std::vector<BodyState*> m_written;
  std::vector<ColliderState*> m_pending;
  std::vector<ColliderState*> m_meshColliders;
  std::vector<Part*> m_dirtyParts;
  std::vector<Part*> m_woken;
  std::vector<Part*> m_stale;
  /// Carriers that moved since a query last placed what they carry.
  std::vector<PhysicsNode*> m_movedCarriers;
  std::vector<PhysicsNode*> m_recheck;
  /// The layers of the stale parts and of what the moved carriers carry (or more: a part taken
  /// out leaves its layers here).
  std::uint32_t m_staleLayers = 0;
  std::vector<GameObject*> m_moved;
  std::vector<Collider*> m_scratchColliders;
  PairSet m_touching;
  PairSet m_touchingNow;
  std::vector<NewContact> m_newContacts;

  PhysicsCounters m_counters;
  std::size_t m_syncedSinceStep = 0;
  std::size_t m_frameQueries = 0;
  std::size_t m_frameSteps = 0;
  double m_frameMilliseconds = 0.0;
  std::uint32_t m_lastColliderId = 0;
  std::uint32_t m_queryStamp = 0;
  std::uint64_t m_stepCount = 0;
  float m_dragStep;  // the step drag was last converted for
};

}  // namespace platform::physics_detail
