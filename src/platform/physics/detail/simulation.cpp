#include "platform/physics/detail/simulation.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/core/world.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/shape_builder.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform::physics_detail {
namespace {

// A solid pair counts as touching within this gap (Bullet keeps points a little apart).
constexpr btScalar kContactReach = 0.01f;
// Pools sized for a city in pieces, so that a blast does not fall back to the heap.
constexpr int kPoolSize = 1 << 14;

bool SameScale(Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-6f))); }

// The parts placed in the frame of the node's own object: its body's halves and its colliders
// that belong to no body.
template <class Visit>
void ForEachOwnPart(const PhysicsNode& node, Visit visit) {
  if (node.body != nullptr) {
    visit(node.body->solid);
    visit(node.body->triggers);
  }
  for (ColliderState* collider = node.colliders; collider != nullptr; collider = collider->nextOnObject) {
    if (collider->part == &collider->StaticPart()) visit(*collider->part);
  }
}

// The object whose frame places the part, or null for a static part with no member left.
const GameObject* FrameObjectOf(const Part& part) {
  if (part.body != nullptr) return &part.body->owner.GetGameObject();
  return part.members.empty() ? nullptr : &part.members.front()->owner.GetGameObject();
}

// Lists of bodies or parts where each knows its slot, so that leaving costs the same in a big city.
template <class T>
void AddTo(std::vector<T*>& list, T& item, std::size_t T::*slot) {
  if (item.*slot != kNoSlot) return;
  item.*slot = list.size();
  list.push_back(&item);
}

// The last one takes the slot left free.
template <class T>
void RemoveFrom(std::vector<T*>& list, T& item, std::size_t T::*slot) {
  if (item.*slot == kNoSlot) return;
  T* last = list.back();
  list[item.*slot] = last;
  last->*slot = item.*slot;
  list.pop_back();
  item.*slot = kNoSlot;
}

std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

Simulation::Simulation(World& world, const PhysicsSettings& settings)
    : m_world(world),
      m_configuration(MakeConfiguration()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_dynamics(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                           m_configuration.get())),
      m_dragStep(world.GetClock().GetFixedDeltaTime()) {
  InstallCompoundFilters();
  m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&m_pairFilter);
  // Only what moves needs new bounds each step; game code's moves are passed on by Sync.
  m_dynamics->setForceUpdateAllAabbs(false);
  m_probe.setCollisionShape(&m_emptyShape);
  if (!SetSettings(settings)) SetSettings(PhysicsSettings{});
}

Simulation::~Simulation() = default;

bool Simulation::SetSettings(const PhysicsSettings& settings) {
  const std::string problem = settings.Validate();
  if (!problem.empty()) {
    Log::Error(problem);
    return false;
  }
  const bool newMatrix = settings.layerCollisions != m_settings.layerCollisions;
  m_settings = settings;
  m_dynamics->setGravity(ToBt(settings.gravity));
  for (BodyState* body : m_bodies) ApplyBodySettings(*body);
  if (newMatrix) {
    // Every pair is decided anew: each collider goes into the world again at the next sync.
    for (const auto& node : m_nodes) {
      for (ColliderState* collider = node->colliders; collider != nullptr; collider = collider->nextOnObject) {
        MarkPending(*collider, false);
      }
    }
  }
  return true;
}

// --- Membership ---------------------------------------------------------------------------------

PhysicsNode& Simulation::NodeOf(GameObject& object) {
  if (PhysicsNode* node = object.GetPhysicsNode()) return *node;
  auto& owned = m_nodes.emplace_back(std::make_unique<PhysicsNode>());
  owned->object = &object;
  owned->slot = m_nodes.size() - 1;
  object.SetPhysicsNode(owned.get());
  return *owned;
}

void Simulation::ReleaseNode(GameObject& object) {
  PhysicsNode* node = object.GetPhysicsNode();
  if (node == nullptr || node->body != nullptr || node->colliders != nullptr) return;
  if (node->carrier != nullptr) Uncarry(*node);
  while (!node->carried.empty()) Uncarry(*node->carried.back());
  if (node->recheck) std::erase(m_recheck, node);
  object.SetPhysicsNode(nullptr);
  // The last node takes the slot left free.
  const std::size_t slot = node->slot;
  m_nodes[slot] = std::move(m_nodes.back());
  m_nodes[slot]->slot = slot;
  m_nodes.pop_back();
}

void Simulation::Join(BodyState& body) {
  GameObject& object = body.owner.GetGameObject();
  body.joined = true;
  NodeOf(object).body = &body;
  AddTo(m_bodies, body, &BodyState::bodySlot);
  m_counters.bodies = m_bodies.size();

  const btTransform frame = RigidFrame(object);
  body.rigid.setWorldTransform(frame);
  body.rigid.setInterpolationWorldTransform(frame);
  body.written = frame;
  body.rigid.clearForces();
  body.rigid.forceActivationState(ACTIVE_TAG);
  body.rigid.setDeactivationTime(0.0f);
  body.rigid.setLinearVelocity(ToBt(body.owner.m_velocity));
  body.rigid.setAngularVelocity(ToBt(body.owner.m_angularVelocity));
  ApplyBodySettings(body);
  if (body.IsDynamic()) AddDynamic(body);
  MarkDirty(body.solid);
  MarkDirty(body.triggers);

  // Colliders below that belonged to a body further up, or were static, may now be ours; those
  // of bodies below stay where they are.
  m_scratchColliders.clear();
  object.GetComponentsInChildren(m_scratchColliders);
  for (Collider* collider : m_scratchColliders) {
    ColliderState* state = collider->m_state.get();
    if (state == nullptr || !state->joined) continue;
    const BodyState* current = state->part != nullptr ? state->part->body : nullptr;
    if (current != nullptr && current->owner.GetGameObject().IsChildOf(object)) continue;
    MarkPending(*state, false);
  }
}

void Simulation::Leave(BodyState& body) {
  if (!body.joined) return;
  body.owner.m_velocity = FromBt(body.rigid.getLinearVelocity());
  body.owner.m_angularVelocity = FromBt(body.rigid.getAngularVelocity());
  for (Part* part : {&body.solid, &body.triggers}) {
    TakeOut(*part);
    // Its colliders look for another body, or turn static, unless they are leaving too.
    for (ColliderState* member : part->members) {
      member->part = nullptr;
      MarkPending(*member, false);
    }
    part->members.clear();
    part->Empty(m_emptyShape);
    if (part->dirty) {
      std::erase(m_dirtyParts, part);
      part->dirty = false;
    }
  }
  RemoveDynamic(body);
  if (body.forcesQueued) {
    std::erase(m_forced, &body);
    body.forcesQueued = false;
  }
  body.pendingForce = Vec3(0.0f);
  body.pendingAcceleration = Vec3(0.0f);
  RemoveFrom(m_bodies, body, &BodyState::bodySlot);
  m_counters.bodies = m_bodies.size();
  GameObject& object = body.owner.GetGameObject();
  object.GetPhysicsNode()->body = nullptr;
  ReleaseNode(object);
  body.joined = false;
}

void Simulation::Join(ColliderState& collider) {
  GameObject& object = collider.owner.GetGameObject();
  collider.joined = true;
  PhysicsNode& node = NodeOf(object);
  collider.nextOnObject = node.colliders;
  node.colliders = &collider;
  if (collider.owner.FollowsMesh()) m_meshColliders.push_back(&collider);
  MarkPending(collider, false);
}

void Simulation::Leave(ColliderState& collider) {
  if (!collider.joined) return;
  Detach(collider);
  if (collider.pending) {
    std::erase(m_pending, &collider);
    collider.pending = false;
  }
  if (collider.owner.FollowsMesh()) std::erase(m_meshColliders, &collider);
  // Contacts still being told must not reach a collider that is gone.
  for (NewContact& contact : m_newContacts) {
    if (contact.a == &collider) contact.a = nullptr;
    if (contact.b == &collider) contact.b = nullptr;
  }
  GameObject& object = collider.owner.GetGameObject();
  PhysicsNode& node = *object.GetPhysicsNode();
  for (ColliderState** link = &node.colliders; *link != nullptr; link = &(*link)->nextOnObject) {
    if (*link == &collider) {
      *link = collider.nextOnObject;
      break;
    }
  }
  collider.nextOnObject = nullptr;
  ReleaseNode(object);
  collider.joined = false;
}

void Simulation::Refresh(ColliderState& collider, bool shapeChanged) {
  if (collider.joined) MarkPending(collider, shapeChanged);
}

void Simulation::RefreshKind(BodyState& body) {
  if (!body.joined) return;
  // Bullet keeps dynamic and kinematic bodies in different lists and pairs: out and in again.
  TakeOut(body.solid);
  TakeOut(body.triggers);
  if (body.owner.IsKinematic()) {
    body.rigid.setLinearVelocity(btVector3(0, 0, 0));
    body.rigid.setAngularVelocity(btVector3(0, 0, 0));
    RemoveDynamic(body);
  } else {
    AddDynamic(body);
  }
  ApplyBodySettings(body);
  body.rigid.activate(true);
  MarkDirty(body.solid);
  MarkDirty(body.triggers);
}

void Simulation::RefreshSettings(BodyState& body) {
  if (body.joined) ApplyBodySettings(body);
}

void Simulation::QueueForce(BodyState& body, Vec3 value, bool isAcceleration) {
  if (!body.joined || !body.IsDynamic()) return;
  (isAcceleration ? body.pendingAcceleration : body.pendingForce) += value;
  if (!body.forcesQueued) {
    body.forcesQueued = true;
    m_forced.push_back(&body);
  }
}

void Simulation::ApplyBodySettings(BodyState& body) {
  body.ApplySettings(ToBt(m_settings.gravity), m_settings.sleepSpeed, m_settings.sleepAngularSpeed, m_dragStep);
}

void Simulation::AddDynamic(BodyState& body) { AddTo(m_dynamicBodies, body, &BodyState::dynamicSlot); }

void Simulation::RemoveDynamic(BodyState& body) { RemoveFrom(m_dynamicBodies, body, &BodyState::dynamicSlot); }

void Simulation::MarkPending(ColliderState& collider, bool shapeChanged) {
  // A body whose shape is about to change is not at rest (woken now: a Sleep after this holds).
  if (BodyState* owner = OwnerOf(collider.owner.GetGameObject())) owner->rigid.activate(true);
  if (shapeChanged) collider.shapeDirty = true;
  if (collider.pending) return;
  collider.pending = true;
  m_pending.push_back(&collider);
}

void Simulation::MarkDirty(Part& part) {
  if (part.dirty) return;
  part.dirty = true;
  m_dirtyParts.push_back(&part);
}

// --- Sync ---------------------------------------------------------------------------------------

void Simulation::Sync() {
  m_world.TakeMovedObjects(m_moved);
  for (GameObject* object : m_moved) SyncMoved(*object);
  for (ColliderState* collider : m_meshColliders) {
    if (collider->owner.IsShapeOutdated()) MarkPending(*collider, true);
  }
  for (ColliderState* collider : m_pending) Resolve(*collider);
  m_pending.clear();
  for (Part* part : m_dirtyParts) Rebuild(*part);
  m_dirtyParts.clear();
  for (PhysicsNode* node : m_recheck) UpdateCarried(*node);
  m_recheck.clear();
}

void Simulation::SyncMoved(GameObject& object) {
  PhysicsNode* node = object.GetPhysicsNode();
  if (node == nullptr) return;
  ++m_syncedSinceStep;
  if (node->body != nullptr) BodyMoved(*node->body);
  // Most moves leave the scale alone (a floor written back as it falls): it is not worked out.
  const bool rescaled = object.TakeScaleChange();
  for (ColliderState* collider = node->colliders; collider != nullptr; collider = collider->nextOnObject) {
    ColliderMoved(*collider, node->body, rescaled);
  }
  // The nodes it carries may need shapes at the new scale: they are synced as if reported.
  if (rescaled) {
    for (PhysicsNode* carried : node->carried) SyncMoved(*carried->object);
  }
  CarrierMoved(*node);
  Recheck(*node);  // a new parent, layer or pose may change whether it is carried
}

void Simulation::BodyMoved(BodyState& body) {
  Part& solid = body.solid;
  RetryIfOut(solid);
  RetryIfOut(body.triggers);
  if (!solid.inWorld && IsLone(body.triggers)) {
    // Triggers alone that pair with nothing (a fragment carried by its falling floor): only a
    // query wants them, and works out their pose when it asks.
    MarkStale(body.triggers);
    return;
  }
  const GameObject& object = body.owner.GetGameObject();
  const btTransform frame = RigidFrame(object);
  if (!IsFinite(frame)) {
    Log::Error("'" + object.GetName() + "' was moved to a pose that is not finite; its body stays where it was");
    return;
  }
  if (solid.inWorld && !solid.dirty) {
    const btTransform pose = frame * solid.offset;
    if (body.IsDynamic()) {
      // Moved by game code (or carried by a parent): a teleport, keeping the velocity.
      if (!SamePose(pose, body.rigid.getWorldTransform())) {
        body.rigid.setWorldTransform(pose);
        body.rigid.setInterpolationWorldTransform(pose);
        body.written = pose;
        body.rigid.activate(true);
        m_dynamics->updateSingleAabb(&body.rigid);
      }
    } else {
      // Bullet derives a kinematic body's velocity from this move, so it pushes what it meets.
      body.rigid.setWorldTransform(pose);
      body.rigid.activate();
      m_dynamics->updateSingleAabb(&body.rigid);
    }
  }
  if (body.triggers.inWorld && !body.triggers.dirty) Place(body.triggers, frame);
}

void Simulation::ColliderMoved(ColliderState& collider, BodyState* bodyHere, bool rescaled) {
  if (collider.part == nullptr || collider.pending) return;
  const GameObject& object = collider.owner.GetGameObject();
  if (rescaled && !SameScale(glm::abs(object.GetLossyScale()), collider.builtScale)) {
    MarkPending(collider, true);
    return;
  }
  if (collider.layer != collider.Layer()) {  // pairs are decided by layer: into the world anew
    MarkPending(collider, false);
    return;
  }
  Part& part = *collider.part;
  if (part.role == Part::Role::kStatic) {
    RetryIfOut(part);
    if (IsLone(part)) {
      MarkStale(part);
    } else if (part.inWorld && !part.dirty) {
      Place(part, RigidFrame(object));
    }
    return;
  }
  if (bodyHere != nullptr) return;     // moves with its own body
  if (OwnerOf(object) != part.body) {  // re-parented under another body, or out from under this one
    MarkPending(collider, false);
    return;
  }
  const btTransform local = LocalIn(collider, part);
  if (!SamePose(local, collider.local)) {
    collider.local = local;
    MarkDirty(part);
  }
}

void Simulation::Resolve(ColliderState& collider) {
  collider.pending = false;
  const GameObject& object = collider.owner.GetGameObject();
  const Vec3 scale = glm::abs(object.GetLossyScale());
  if (collider.shapeDirty || collider.shape == nullptr || !SameScale(scale, collider.builtScale)) {
    Detach(collider);
    collider.shapeDirty = false;
    if (!BuildShape(collider, scale)) return;
  }
  BodyState* owner = OwnerOf(object);
  Part& target = owner == nullptr ? collider.StaticPart() : collider.owner.IsTrigger() ? owner->triggers : owner->solid;
  if (collider.part != &target) {
    Detach(collider);
    Attach(collider, target);
  } else {
    collider.local = LocalIn(collider, target);
    MarkDirty(target);
  }
}

bool Simulation::BuildShape(ColliderState& collider, Vec3 scale) {
  collider.shape.reset();
  const GameObject& object = collider.owner.GetGameObject();
  if (!IsFinite(scale)) {
    Log::Error("collider on '" + object.GetName() + "': its scale is not finite; it stays out of physics");
    return false;
  }
  ShapeDesc desc;
  if (!collider.owner.Describe(desc)) return false;  // the collider has said why
  BuiltShape built = physics_detail::BuildShape(desc, scale);
  collider.shape = std::move(built.shape);
  collider.shape->setUserPointer(&collider);
  collider.volume = built.volume;
  collider.center = desc.center;
  collider.builtScale = scale;
  return true;
}

void Simulation::Attach(ColliderState& collider, Part& part) {
  collider.part = &part;
  collider.local = LocalIn(collider, part);
  part.members.push_back(&collider);
  MarkDirty(part);
}

void Simulation::Detach(ColliderState& collider) {
  Part* part = collider.part;
  if (part == nullptr) return;
  TakeOut(*part);
  std::erase(part->members, &collider);
  part->Empty(m_emptyShape);  // the shape may be freed before the part is rebuilt
  collider.part = nullptr;
  MarkDirty(*part);
}

void Simulation::Rebuild(Part& part) {
  part.dirty = false;
  if (const GameObject* frameObject = FrameObjectOf(part)) Recheck(*frameObject->GetPhysicsNode());
  TakeOut(part);
  if (part.members.empty()) {
    part.Empty(m_emptyShape);
    if (part.role != Part::Role::kSolid) return;
    // A dynamic body with no solid collider still falls; it just meets nothing.
    BodyState& body = *part.body;
    body.ApplyMass();
    if (!body.IsDynamic()) return;
    const btTransform frame = RigidFrame(body.owner.GetGameObject());
    body.rigid.setWorldTransform(frame);
    body.rigid.setInterpolationWorldTransform(frame);
    body.written = frame;
    PutIn(part);
    return;
  }
  const GameObject& frameObject = *FrameObjectOf(part);
  const btTransform frame = RigidFrame(frameObject);
  if (!IsFinite(frame)) {
    Log::Error("'" + frameObject.GetName() + "' has a pose that is not finite; it stays out of physics");
    return;
  }
  part.Assemble(frame, m_settings.layerCollisions);
  if (part.role == Part::Role::kSolid) {
    BodyState& body = *part.body;
    body.ApplyMass();
    body.rigid.setInterpolationWorldTransform(body.rigid.getWorldTransform());
    body.written = body.rigid.getWorldTransform();
  }
  PutIn(part);
}

void Simulation::PutIn(Part& part) {
  if (part.role == Part::Role::kSolid) {
    m_dynamics->addRigidBody(&part.body->rigid);  // awake or asleep as it was
    part.inWorld = true;
    return;
  }
  const bool trigger = part.role == Part::Role::kTrigger;
  part.object.setCollisionFlags(
      trigger ? btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE
              : btCollisionObject::CF_STATIC_OBJECT | (part.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // Static colliders and trigger halves are placed by us, never simulated: they join the
  // broadphase only, so that Bullet's passes over its objects in every step never see them. Pairs,
  // contacts and queries find them through the broadphase as they find any object.
  btVector3 low;
  btVector3 high;
  part.object.getCollisionShape()->getAabb(part.object.getWorldTransform(), low, high);
  part.object.setBroadphaseHandle(m_broadphase->createProxy(low, high, part.object.getCollisionShape()->getShapeType(),
                                                            &part.object, btBroadphaseProxy::StaticFilter,
                                                            btBroadphaseProxy::AllFilter, m_dispatcher.get()));
  m_dynamics->updateSingleAabb(&part.object);  // with Bullet's contact margin, as for its own objects
  const bool awake = trigger && part.body->IsDynamic() && part.body->solid.inWorld && part.body->rigid.isActive();
  part.object.forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
  part.inWorld = true;
}

void Simulation::TakeOut(Part& part) {
  if (!part.inWorld) return;
  if (part.role != Part::Role::kTrigger && !part.isTrigger) WakeTouching(part.object);
  if (part.role == Part::Role::kSolid) {
    m_dynamics->removeRigidBody(&part.body->rigid);
  } else {
    btBroadphaseProxy* proxy = part.object.getBroadphaseHandle();
    m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher.get());
    m_broadphase->destroyProxy(proxy, m_dispatcher.get());
    part.object.setBroadphaseHandle(nullptr);
    RemoveFrom(m_stale, part, &Part::staleSlot);
  }
  part.inWorld = false;
  if (part.wokenForStep) {
    std::erase(m_woken, &part);
    part.wokenForStep = false;
  }
}

void Simulation::WakeTouching(const btCollisionObject& object) {
  // A body asleep on this one would stay where it lies, in the air, once its support changes
  // shape, starts to move or goes: Bullet wakes nothing when an object leaves it.
  const int manifolds = m_dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    const btCollisionObject* a = manifold->getBody0();
    const btCollisionObject* b = manifold->getBody1();
    const btCollisionObject* other = a == &object ? b : b == &object ? a : nullptr;
    if (other == nullptr || other->isStaticOrKinematicObject() || other->isActive()) continue;
    btRigidBody* body = btRigidBody::upcast(const_cast<btCollisionObject*>(other));
    if (body != nullptr) body->activate(true);
  }
}

void Simulation::RetryIfOut(Part& part) {
  // Only a pose that was not finite keeps a part out that should be in; a move may have mended it.
  const bool belongsIn = !part.members.empty() || (part.role == Part::Role::kSolid && part.body->IsDynamic());
  if (belongsIn && !part.inWorld) MarkDirty(part);
}

bool Simulation::IsLone(const Part& part) { return part.inWorld && !part.dirty && part.PairsWithNothing(); }

void Simulation::MarkStale(Part& part) {
  // Its pose and bounds matter to queries alone, which bring them up to date when their mask
  // asks: updating them searches the tree for pairs, for every fragment of a falling floor at
  // every step. Nor is there anything it should wake up for.
  AddTo(m_stale, part, &Part::staleSlot);
  m_staleLayers |= part.layers;
}

void Simulation::Place(Part& part, const btTransform& frame) {
  if (part.PairsWithNothing()) {
    MarkStale(part);
    return;
  }
  part.object.setWorldTransform(frame * part.offset);
  m_dynamics->updateSingleAabb(&part.object);
  // Awake for the next step, so that what it was moved onto is noticed even if asleep.
  if (part.object.getActivationState() == ISLAND_SLEEPING) {
    part.object.forceActivationState(ACTIVE_TAG);
    part.wokenForStep = true;
    m_woken.push_back(&part);
  }
}

void Simulation::RefreshBounds(std::uint32_t mask) {
  if ((mask & m_staleLayers) == 0) return;
  // What the moved carriers carry joins the stale parts.
  std::uint32_t stillStale = 0;
  for (std::size_t i = 0; i < m_movedCarriers.size();) {
    PhysicsNode& carrier = *m_movedCarriers[i];
    if ((carrier.carriedLayers & mask) == 0) {
      stillStale |= carrier.carriedLayers;
      ++i;
      continue;
    }
    for (PhysicsNode* node : carrier.carried) MarkStaleParts(*node);
    RemoveFrom(m_movedCarriers, carrier, &PhysicsNode::movedSlot);  // slot i now holds one not yet seen
  }
  // These parts pair with nothing, so the search for new pairs that goes with each update is
  // left out: the tree alone is brought up to date.
  m_broadphase->m_deferedcollide = true;
  for (std::size_t i = 0; i < m_stale.size();) {
    Part& part = *m_stale[i];
    if ((part.layers & mask) == 0) {
      stillStale |= part.layers;
      ++i;
      continue;
    }
    const GameObject& frameObject = *FrameObjectOf(part);
    const btTransform frame = RigidFrame(frameObject);
    if (IsFinite(frame)) {
      part.object.setWorldTransform(frame * part.offset);
      m_dynamics->updateSingleAabb(&part.object);
    } else {
      Log::Error("'" + frameObject.GetName() + "' was moved to a pose that is not finite; its colliders stay where they were");
    }
    RemoveFrom(m_stale, part, &Part::staleSlot);  // slot i now holds one not yet seen
  }
  m_broadphase->m_deferedcollide = false;
  m_staleLayers = stillStale;
}

// --- Carried nodes ------------------------------------------------------------------------------

bool Simulation::CanBeCarried(const PhysicsNode& node) {
  const GameObject* parent = node.object->GetParent();
  const PhysicsNode* carrier = parent != nullptr ? parent->GetPhysicsNode() : nullptr;
  // A carrier stands for what it carries only while its own moves are reported.
  if (carrier == nullptr || carrier->carrier != nullptr) return false;
  if (node.body != nullptr && (node.body->IsDynamic() || !node.body->solid.members.empty())) return false;
  for (const ColliderState* collider = node.colliders; collider != nullptr; collider = collider->nextOnObject) {
    // One waiting to be placed may go anywhere; one in a body further up moves with that body.
    if (collider->pending || collider->part == nullptr) return false;
    if (collider->part->role != Part::Role::kStatic && collider->part->body != node.body) return false;
  }
  bool lone = true;
  ForEachOwnPart(node, [&lone](const Part& part) { lone = lone && (part.members.empty() || IsLone(part)); });
  return lone;
}

void Simulation::Recheck(PhysicsNode& node) {
  if (node.recheck) return;
  node.recheck = true;
  m_recheck.push_back(&node);
}

void Simulation::UpdateCarried(PhysicsNode& node) {
  node.recheck = false;
  PhysicsNode* carrier = CanBeCarried(node) ? node.object->GetParent()->GetPhysicsNode() : nullptr;
  if (carrier != node.carrier) {
    if (node.carrier != nullptr) Uncarry(node);
    if (carrier != nullptr) Carry(node, *carrier);
  }
  if (carrier == nullptr) return;
  // Its layers may be new: a query on them must bring it up to date after its carrier moves.
  ForEachOwnPart(node, [carrier](const Part& part) { carrier->carriedLayers |= part.layers; });
  if (carrier->movedSlot != kNoSlot) m_staleLayers |= carrier->carriedLayers;
}

void Simulation::Carry(PhysicsNode& node, PhysicsNode& carrier) {
  while (!node.carried.empty()) Uncarry(*node.carried.back());
  node.carrier = &carrier;
  AddTo(carrier.carried, node, &PhysicsNode::carriedSlot);
  node.object->SetParentMovesReported(false);
}

void Simulation::Uncarry(PhysicsNode& node) {
  PhysicsNode& carrier = *node.carrier;
  // Its carrier may have moved since a query last placed it.
  if (carrier.movedSlot != kNoSlot) MarkStaleParts(node);
  RemoveFrom(carrier.carried, node, &PhysicsNode::carriedSlot);
  if (carrier.carried.empty()) {
    carrier.carriedLayers = 0;
    RemoveFrom(m_movedCarriers, carrier, &PhysicsNode::movedSlot);
  }
  node.carrier = nullptr;
  node.object->SetParentMovesReported(true);
}

void Simulation::CarrierMoved(PhysicsNode& node) {
  if (node.carried.empty()) return;
  AddTo(m_movedCarriers, node, &PhysicsNode::movedSlot);
  m_staleLayers |= node.carriedLayers;
}

void Simulation::MarkStaleParts(const PhysicsNode& node) {
  ForEachOwnPart(node, [this](Part& part) {
    if (IsLone(part)) MarkStale(part);
  });
}

BodyState* Simulation::OwnerOf(const GameObject& object) const {
  for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
    const PhysicsNode* node = o->GetPhysicsNode();
    if (node != nullptr && node->body != nullptr) return node->body;
  }
  return nullptr;
}

btTransform Simulation::LocalIn(const ColliderState& collider, const Part& part) const {
  const GameObject& object = collider.owner.GetGameObject();
  const GameObject& frameObject = part.body != nullptr ? part.body->owner.GetGameObject() : object;
  const btTransform shapeWorld(ToBt(object.GetRotation()), ToBt(object.TransformPoint(collider.center)));
  return RigidFrame(frameObject).inverse() * shapeWorld;
}

// --- Step ---------------------------------------------------------------------------------------

void Simulation::BeginFrame() {
  m_counters.queriesPerFrame = m_frameQueries;
  m_counters.stepsPerFrame = m_frameSteps;
  m_counters.stepMilliseconds = m_frameMilliseconds;
  m_frameQueries = 0;
  m_frameSteps = 0;
  m_frameMilliseconds = 0.0;
}

void Simulation::Step(float dt) {
  const auto start = std::chrono::steady_clock::now();
  Sync();
  m_counters.syncedTransforms = m_syncedSinceStep;
  m_syncedSinceStep = 0;
  if (dt != m_dragStep) {
    m_dragStep = dt;
    for (BodyState* body : m_bodies) ApplyBodySettings(*body);
  }
  ++m_stepCount;
  ApplyQueuedForces(dt);
  RecordStepVelocities();
  m_dynamics->stepSimulation(dt, 0);  // exactly one step of dt
  RestWoken();
  WriteBack();
  CollectContacts();
  m_frameMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ++m_frameSteps;
  DispatchContacts();
}

void Simulation::ApplyQueuedForces(float dt) {
  for (BodyState* body : m_forced) {
    body->forcesQueued = false;
    if (!body->IsDynamic()) continue;  // made kinematic since: forces no longer apply
    btRigidBody& rigid = body->rigid;
    rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(body->pendingAcceleration * dt) * rigid.getLinearFactor());
    rigid.applyCentralForce(ToBt(body->pendingForce));
    rigid.activate(true);
  }
  for (BodyState* body : m_forced) {
    body->pendingForce = Vec3(0.0f);
    body->pendingAcceleration = Vec3(0.0f);
  }
  m_forced.clear();
}

void Simulation::RecordStepVelocities() {
  for (BodyState* body : m_dynamicBodies) {
    if (!body->rigid.isActive()) continue;
    body->stepVelocity = body->rigid.getLinearVelocity();
    body->stepAngularVelocity = body->rigid.getAngularVelocity();
    body->velocityStep = m_stepCount;
  }
}

void Simulation::RestWoken() {
  for (Part* part : m_woken) {
    part->object.forceActivationState(ISLAND_SLEEPING);
    part->wokenForStep = false;
  }
  m_woken.clear();
}

void Simulation::WriteBack() {
  std::size_t awake = 0;
  m_written.clear();
  for (BodyState* body : m_dynamicBodies) {
    if (!body->solid.inWorld) continue;
    const bool active = body->rigid.isActive();
    if (body->triggers.inWorld) body->triggerObject.forceActivationState(active ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (!active) continue;
    ++awake;
    const btTransform& pose = body->rigid.getWorldTransform();
    if (pose == body->written) continue;
    body->written = pose;
    m_written.push_back(body);
    const btTransform frame = pose * body->solid.offsetInverse;
    Write(*body, frame);
    if (body->triggers.inWorld) Place(body->triggers, frame);  // set awake above: not woken again
  }
  m_counters.awakeBodies = awake;
  // A body below another moving body was carried along when its parent was written: put it
  // back where the simulation has it (a few passes cover deeper nesting in any order).
  for (int pass = 0; pass < 4; ++pass) {
    bool rewrote = false;
    for (BodyState* body : m_written) {
      const btTransform frame = body->written * body->solid.offsetInverse;
      if (SamePose(RigidFrame(body->owner.GetGameObject()), frame)) continue;
      Write(*body, frame);
      rewrote = true;
    }
    if (!rewrote) break;
  }
}

void Simulation::Write(BodyState& body, const btTransform& frame) {
  GameObject& object = body.owner.GetGameObject();
  object.SetPoseFromSystem(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
  CarrierMoved(*object.GetPhysicsNode());
}

// --- Contacts -----------------------------------------------------------------------------------

void Simulation::CollectContacts() {
  m_touchingNow.Clear();
  m_newContacts.clear();
  const int manifolds = m_dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = m_dispatcher->getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const Part* a = Part::Of(manifold->getBody0());
    const Part* b = Part::Of(manifold->getBody1());
    if (a == nullptr || b == nullptr) continue;
    const bool trigger = a->isTrigger || b->isTrigger;
    // Triggers count only real overlap; solids count resting contact too.
    const btScalar reach = trigger ? 0.0f : kContactReach;
    // Between two single colliders every point names the same pair: the first one in reach does.
    const bool onePair = !a->IsCompound() && !b->IsCompound();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      if (point.getDistance() > reach) continue;
      ColliderState* ca = a->MemberAt(point.m_index0);
      ColliderState* cb = b->MemberAt(point.m_index1);
      if (ca == nullptr || cb == nullptr) continue;
      const std::uint64_t key = PairSet::Key(ca->id, cb->id);
      const bool fresh = m_touchingNow.Insert(key) && !m_touching.Contains(key);
      if (fresh) m_newContacts.push_back({ca, cb, point.getPositionWorldOnB(), point.m_normalWorldOnB, trigger});
      if (onePair) break;
    }
  }
  std::swap(m_touching, m_touchingNow);
  m_counters.contacts = m_touching.Size();
}

void Simulation::DispatchContacts() {
  // Hooks may hide, move or remove anything: Leave clears the entries of colliders that go.
  for (std::size_t i = 0; i < m_newContacts.size(); ++i) {
    Deliver(i, true);
    Deliver(i, false);
  }
  m_newContacts.clear();
}

void Simulation::Deliver(std::size_t index, bool toA) {
  const NewContact& entry = m_newContacts[index];
  if (entry.a == nullptr || entry.b == nullptr) return;
  const ColliderState& self = toA ? *entry.a : *entry.b;
  const ColliderState& other = toA ? *entry.b : *entry.a;
  const auto bodyOf = [](const ColliderState& c) -> RigidBody* {
    return c.part != nullptr && c.part->body != nullptr ? &c.part->body->owner : nullptr;
  };
  Contact contact;
  contact.other = &other.owner.GetGameObject();
  contact.otherCollider = &other.owner;
  contact.otherBody = bodyOf(other);
  contact.point = entry.trigger ? other.owner.GetGameObject().GetPosition() : FromBt(entry.point);
  contact.normal = FromBt(toA ? entry.normal : -entry.normal);
  contact.relativeVelocity = FromBt(VelocityAt(self, entry.point) - VelocityAt(other, entry.point));
  const bool trigger = entry.trigger;
  GameObject& object = self.owner.GetGameObject();
  RigidBody* selfBody = bodyOf(self);
  GameObject* bodyObject = selfBody != nullptr ? &selfBody->GetGameObject() : nullptr;
  trigger ? object.NotifyTriggerEnter(contact) : object.NotifyContact(contact);
  // The body's object hears of its children's contacts too, while the pair still stands.
  const NewContact& after = m_newContacts[index];
  if (bodyObject == nullptr || bodyObject == &object || after.a == nullptr || after.b == nullptr) return;
  contact.otherBody = bodyOf(toA ? *after.b : *after.a);
  trigger ? bodyObject->NotifyTriggerEnter(contact) : bodyObject->NotifyContact(contact);
}

btVector3 Simulation::VelocityAt(const ColliderState& collider, const btVector3& point) const {
  if (collider.part == nullptr || collider.part->body == nullptr) return {0, 0, 0};
  const BodyState& body = *collider.part->body;
  const btVector3 arm = point - body.rigid.getCenterOfMassPosition();
  if (!body.IsDynamic()) return body.rigid.getVelocityInLocalPoint(arm);
  if (body.velocityStep != m_stepCount) return {0, 0, 0};  // it was asleep
  return body.stepVelocity + body.stepAngularVelocity.cross(arm);
}

}  // namespace platform::physics_detail
