#include "bench/scene_mirror.hpp"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/bare_world.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/shape_builder.hpp"
#include "platform/physics/detail/shape_desc.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"

namespace destroy::bench {
namespace {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;
using platform::physics_detail::RigidFrame;
using platform::physics_detail::SamePose;
using platform::physics_detail::ShapeDesc;
using platform::physics_detail::ToBt;

// A body with no solid collider turns like our physics has it: a ball of radius 0.5.
constexpr btScalar kShapelessInertia = 0.1f;

// One collider as the bare world needs it: when any of this changes, its body is made anew.
struct Member {
  ShapeDesc desc;
  const platform::Mesh* mesh = nullptr;  // what a hull wraps, and its version
  std::uint64_t meshVersion = 0;
  Vec3 scale{1.0f};
  // The shape's frame in its owner's frame (the body's object, or its own for a static collider).
  Vec3 position{0.0f};
  Quat rotation = platform::kIdentity;
  int layer = 0;
  bool trigger = false;

  [[nodiscard]] auto Tied() const {
    return std::tie(desc.kind, desc.center, desc.halfExtents, desc.radius, desc.height, desc.axis, mesh, meshVersion,
                    scale, layer, trigger);
  }
  // The frame is worked out from world poses, so it is compared within float noise.
  bool operator==(const Member& other) const {
    constexpr float kPosition = 1e-4f;
    constexpr float kRotation = 1e-6f;
    return Tied() == other.Tied() && glm::length(position - other.position) < kPosition &&
           std::abs(glm::dot(rotation, other.rotation)) > 1.0f - kRotation;
  }
};

// What a component is to the mirror.
enum class Kind { kOther, kBody, kBox, kHull, kSphere, kCapsule };

// Kinds worked out once per dynamic type: the walk meets tens of thousands of components a frame,
// and casting each would cost more than the rest of the walk.
class Kinds {
 public:
  Kind Of(const platform::Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : m_known) {
      if (known == type) return kind;
    }
    const Kind kind = Classify(component);
    m_known.emplace_back(type, kind);
    return kind;
  }

 private:
  static Kind Classify(const platform::Component& c) {
    if (dynamic_cast<const platform::RigidBody*>(&c) != nullptr) return Kind::kBody;
    if (dynamic_cast<const platform::BoxCollider*>(&c) != nullptr) return Kind::kBox;
    if (dynamic_cast<const platform::MeshCollider*>(&c) != nullptr) return Kind::kHull;
    if (dynamic_cast<const platform::SphereCollider*>(&c) != nullptr) return Kind::kSphere;
    if (dynamic_cast<const platform::CapsuleCollider*>(&c) != nullptr) return Kind::kCapsule;
    return Kind::kOther;
  }

  std::vector<std::pair<const std::type_info*, Kind>> m_known;
};

// The shape a collider of `kind` describes, read through the colliders' own accessors.
bool Describe(const platform::Collider& collider, Kind kind, Member& member) {
  ShapeDesc& desc = member.desc;
  switch (kind) {
    case Kind::kBox: {
      const auto& box = static_cast<const platform::BoxCollider&>(collider);
      desc.kind = ShapeDesc::Kind::kBox;
      desc.center = box.GetCenter();
      desc.halfExtents = box.GetSize() * 0.5f;
      break;
    }
    case Kind::kHull: {
      const platform::Mesh* mesh = static_cast<const platform::MeshCollider&>(collider).GetMesh().get();
      if (mesh == nullptr || mesh->positions.size() < 4) return false;  // no hull: out of physics
      desc.kind = ShapeDesc::Kind::kHull;
      desc.center = mesh->GetBounds().center;
      desc.points = &mesh->positions;
      member.mesh = mesh;
      member.meshVersion = mesh->GetVersion();
      break;
    }
    case Kind::kSphere: {
      const auto& sphere = static_cast<const platform::SphereCollider&>(collider);
      desc.kind = ShapeDesc::Kind::kSphere;
      desc.center = sphere.GetCenter();
      desc.radius = sphere.GetRadius();
      break;
    }
    case Kind::kCapsule: {
      const auto& capsule = static_cast<const platform::CapsuleCollider&>(collider);
      desc.kind = ShapeDesc::Kind::kCapsule;
      desc.center = capsule.GetCenter();
      desc.radius = capsule.GetRadius();
      desc.height = capsule.GetHeight();
      desc.axis = static_cast<int>(capsule.GetAxis());
      break;
    }
    default:
      return false;
  }
  const GameObject& object = collider.GetGameObject();
  member.scale = glm::abs(object.GetLossyScale());
  member.layer = object.GetLayer();
  member.trigger = collider.IsTrigger();
  return true;
}

void PlaceIn(Member& member, const GameObject& object, const GameObject& owner) {
  const Quat back = glm::inverse(owner.GetRotation());
  member.rotation = back * object.GetRotation();
  member.position = back * (object.TransformPoint(member.desc.center) - owner.GetPosition());
}

// One half of a mirrored body (its solid colliders, or its triggers), or one static collider.
struct Half {
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for a solid half
  std::unique_ptr<btCompoundShape> compound;
  btTransform offset = btTransform::getIdentity();  // owner frame to object
};

// The members of one half with the shapes built for them.
using MemberShapes = std::vector<std::pair<const Member*, btCollisionShape*>>;

struct Entry {
  std::vector<Member> members;
  bool isBody = false;
  bool kinematic = false;
  float mass = 0.0f;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  Half solid;
  Half other;  // a body's triggers, or the static collider
  std::uint64_t seen = 0;
};

}  // namespace

class SceneMirror::Impl {
 public:
  explicit Impl(platform::World& world)
      : m_world(world), m_physics(*world.GetSystem<platform::PhysicsWorld>()) {
    m_bare.Get().setGravity(ToBt(m_physics.GetSettings().gravity));
  }

  ~Impl() {
    for (auto& [key, entry] : m_entries) TakeOut(entry);
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Sync() {
    ++m_pass;
    m_seen = 0;
    platform::Scene& scene = m_world.GetActiveScene();
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) Visit(*scene.GetRoot(i), nullptr);
    if (m_seen == m_entries.size()) return;  // nothing left the scene
    for (auto it = m_entries.begin(); it != m_entries.end();) {
      if (it->second.seen == m_pass) {
        ++it;
        continue;
      }
      TakeOut(it->second);
      it = m_entries.erase(it);
    }
  }

  void Step(float dt) { m_bare.Step(dt); }

  [[nodiscard]] std::size_t Count(bool bodies, bool awakeOnly) const {
    std::size_t n = 0;
    for (const auto& [key, entry] : m_entries) {
      if (entry.isBody != bodies) continue;
      if (awakeOnly && (entry.kinematic || entry.solid.object == nullptr || !entry.solid.object->isActive())) continue;
      ++n;
    }
    return n;
  }

 private:
  // Colliders join the nearest body at or above them; a body's own are gathered while its
  // subtree is walked and applied when the walk leaves it.
  void Visit(GameObject& object, const GameObject* owner) {
    if (!object.IsActiveInHierarchy()) return;
    const auto& components = object.GetComponentList();
    const platform::RigidBody* body = nullptr;
    for (const auto& component : components) {
      if (m_kinds.Of(*component) == Kind::kBody && component->IsActiveAndEnabled()) {
        body = static_cast<const platform::RigidBody*>(component.get());
      }
    }
    const GameObject* frame = body != nullptr ? &object : owner;
    const std::size_t first = m_gathered.size();
    for (const auto& component : components) {
      const Kind kind = m_kinds.Of(*component);
      if (kind == Kind::kOther || kind == Kind::kBody || !component->IsActiveAndEnabled()) continue;
      const auto& collider = static_cast<const platform::Collider&>(*component);
      Member member;
      if (!Describe(collider, kind, member)) continue;
      PlaceIn(member, object, frame != nullptr ? *frame : object);
      if (frame != nullptr) {
        m_gathered.push_back(member);
      } else {
        Apply(&collider, object, &member, &member + 1, nullptr);
      }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) Visit(*object.GetChild(i), frame);
    if (body == nullptr) return;
    Apply(body, object, m_gathered.data() + first, m_gathered.data() + m_gathered.size(), body);
    m_gathered.resize(first);
  }

  void Apply(const void* key, const GameObject& owner, const Member* begin, const Member* end,
             const platform::RigidBody* body) {
    Entry& entry = m_entries[key];
    entry.seen = m_pass;
    ++m_seen;
    const bool kinematic = body != nullptr && body->IsKinematic();
    const float mass = body != nullptr ? body->GetMass() : 0.0f;
    const bool same = entry.isBody == (body != nullptr) && entry.kinematic == kinematic && entry.mass == mass &&
                      std::equal(begin, end, entry.members.begin(), entry.members.end());
    if (!same) {
      TakeOut(entry);
      entry.members.assign(begin, end);
      entry.isBody = body != nullptr;
      entry.kinematic = kinematic;
      entry.mass = mass;
      Build(entry, owner, body);
    }
    Place(entry, owner, body);
  }

  void Build(Entry& entry, const GameObject& owner, const platform::RigidBody* body) {
    MemberShapes solids;
    MemberShapes triggers;
    for (const Member& member : entry.members) {
      entry.shapes.push_back(platform::physics_detail::BuildShape(member.desc, member.scale).shape);
      (member.trigger && body != nullptr ? triggers : solids).emplace_back(&member, entry.shapes.back().get());
    }
    const btTransform frame = RigidFrame(owner);
    if (body == nullptr) {
      const bool trigger = entry.members.front().trigger;
      entry.other.object = std::make_unique<btCollisionObject>();
      Assemble(solids, entry.other, frame);
      entry.other.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                            (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
      Add(entry.other, solids);
      return;
    }
    if (!solids.empty() || !entry.kinematic) {
      // Our physics lets a dynamic body with no solid collider fall all the same, meeting nothing.
      entry.solid.object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &m_empty));
      auto& rigid = static_cast<btRigidBody&>(*entry.solid.object);
      rigid.setWorldTransform(frame);
      btVector3 inertia = btVector3(1, 1, 1) * (kShapelessInertia * entry.mass);
      if (!solids.empty()) Assemble(solids, entry.solid, frame)->calculateLocalInertia(entry.mass, inertia);
      if (entry.kinematic) {
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      } else {
        rigid.setMassProps(entry.mass, inertia);
      }
      rigid.updateInertiaTensor();
      const platform::RigidBodySettings& settings = body->GetSettings();
      rigid.setDamping(settings.drag, settings.angularDrag);  // taken as damping per second: near enough
      rigid.setSleepingThresholds(m_physics.GetSettings().sleepSpeed, m_physics.GetSettings().sleepAngularSpeed);
      if (!settings.useGravity) rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
      rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
      m_bare.Get().addRigidBody(&rigid, Group(solids), Mask(solids));
    }
    if (!triggers.empty()) {
      entry.other.object = std::make_unique<btCollisionObject>();
      Assemble(triggers, entry.other, frame);
      entry.other.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
      Add(entry.other, triggers);
    }
  }

  // One member is the object's shape, at its own offset; several make a compound in the owner frame.
  static btCollisionShape* Assemble(const MemberShapes& members,
                                    Half& half, const btTransform& frame) {
    const auto local = [](const Member& m) { return btTransform(ToBt(m.rotation), ToBt(m.position)); };
    btCollisionShape* shape = members.front().second;
    half.offset = local(*members.front().first);
    if (members.size() > 1) {
      half.compound = std::make_unique<btCompoundShape>();
      for (const auto& [member, part] : members) half.compound->addChildShape(local(*member), part);
      half.offset.setIdentity();
      shape = half.compound.get();
    }
    half.object->setCollisionShape(shape);
    half.object->setWorldTransform(frame * half.offset);
    return shape;
  }

  void Add(Half& half, const MemberShapes& members) {
    m_bare.Get().addCollisionObject(half.object.get(), Group(members), Mask(members));
    half.object->forceActivationState(ISLAND_SLEEPING);  // placed by Sync, never simulated
  }

  [[nodiscard]] static int Group(const MemberShapes& members) {
    std::uint32_t group = 0;
    for (const auto& [member, shape] : members) group |= LayerBit(member->layer);
    return static_cast<int>(group);
  }

  [[nodiscard]] int Mask(const MemberShapes& members) const {
    std::uint32_t mask = 0;
    for (const auto& [member, shape] : members) mask |= m_physics.GetSettings().layerCollisions.GetMask(member->layer);
    return static_cast<int>(mask);
  }

  void Place(Entry& entry, const GameObject& owner, const platform::RigidBody* body) {
    const btTransform frame = RigidFrame(owner);
    btDiscreteDynamicsWorld& world = m_bare.Get();
    const auto move = [&world, &frame](Half& half, bool dynamic) {
      const btTransform pose = frame * half.offset;
      if (SamePose(pose, half.object->getWorldTransform())) return;
      half.object->setWorldTransform(pose);
      // A kinematic body's velocity comes from the move, as it does in our physics.
      if (dynamic) half.object->setInterpolationWorldTransform(pose);
      world.updateSingleAabb(half.object.get());
    };
    bool awake = false;
    if (entry.solid.object != nullptr) {
      auto& rigid = static_cast<btRigidBody&>(*entry.solid.object);
      move(entry.solid, !entry.kinematic);
      if (!entry.kinematic) {
        rigid.setLinearVelocity(ToBt(body->GetVelocity()));
        rigid.setAngularVelocity(ToBt(body->GetAngularVelocity()));
      }
      const bool sleeping = body->IsSleeping();
      if ((rigid.getActivationState() == ISLAND_SLEEPING) != sleeping) {
        rigid.forceActivationState(sleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
      }
      awake = !entry.kinematic && !sleeping;
    }
    if (entry.other.object != nullptr) {
      move(entry.other, false);
      // Triggers follow their body, and are looked at only while it moves.
      entry.other.object->forceActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
  }

  void TakeOut(Entry& entry) {
    for (Half* half : {&entry.solid, &entry.other}) {
      if (half->object != nullptr) m_bare.Get().removeCollisionObject(half->object.get());
      half->object.reset();
      half->compound.reset();
      half->offset.setIdentity();
    }
    entry.shapes.clear();
  }

  platform::World& m_world;
  platform::PhysicsWorld& m_physics;
  btEmptyShape m_empty;
  // Shapes and objects are taken out before the world goes.
  BareWorld m_bare;
  std::unordered_map<const void*, Entry> m_entries;  // by rigid body, or static collider
  std::vector<Member> m_gathered;
  Kinds m_kinds;
  std::uint64_t m_pass = 0;
  std::size_t m_seen = 0;  // entries met by this pass
};

SceneMirror::SceneMirror(platform::World& world) : m_impl(std::make_unique<Impl>(world)) {}
SceneMirror::~SceneMirror() = default;

void SceneMirror::Sync() { m_impl->Sync(); }
void SceneMirror::Step(float dt) { m_impl->Step(dt); }
std::size_t SceneMirror::GetBodyCount() const { return m_impl->Count(true, false); }
std::size_t SceneMirror::GetAwakeCount() const { return m_impl->Count(true, true); }
std::size_t SceneMirror::GetStaticCount() const { return m_impl->Count(false, false); }

}  // namespace destroy::bench
