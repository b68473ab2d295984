// The case that matters to this game: a building of 2,000 fragments at rest as kinematic
// triggers in their floors, then a blast that turns several hundred of them into flying debris,
// then the floors above it falling with the fragments still in them.
// The same bodies live in a bare Bullet world as well, built and filtered the way one would by
// hand, and the two are stepped in turn, one step each, so that both see the same machine. The
// difference is what our layer costs: syncing moved transforms, writing poses back, contacts.

#include "bench/physics_bench.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bare_world.hpp"
#include "bench/bench_clock.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace destroy::bench {
namespace {

using platform::Vec3;

constexpr int kFloors = 20;
constexpr int kSide = 10;  // fragments per floor: kSide x kSide cubes of one unit
constexpr float kFloorHeight = 3.0f;
constexpr int kStepsPerPhase = 300;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kGroundLayer = 0;
constexpr int kFloorLayer = 20;
constexpr int kInLayer = 21;
constexpr int kOutLayer = 22;
// The blast: centred in the building, strong enough to throw debris well clear of it.
constexpr Vec3 kBlastCentre{0.0f, 10.0f, 0.0f};
constexpr float kBlastRadius = 6.0f;
constexpr float kBlastAcceleration = 600.0f;
// The blast's floor and those above it fall once the debris is flying.
constexpr int kFallingFrom = 2;

Vec3 FragmentPosition(int floor, int row, int column) {
  const auto offset = [](int i) { return static_cast<float>(i) - 0.5f * static_cast<float>(kSide - 1); };
  return {offset(column), static_cast<float>(floor) * kFloorHeight + 0.5f, offset(row)};
}
Vec3 SlabPosition(int floor) { return {0.0f, static_cast<float>(floor) * kFloorHeight - 0.25f, 0.0f}; }
constexpr Vec3 kSlabSize{kSide, 0.5f, kSide};
constexpr Vec3 kGroundPosition{0.0f, -1.0f, 0.0f};
constexpr Vec3 kGroundSize{200.0f, 1.0f, 200.0f};

// Loose debris meets the ground, the floors and itself; fragments in their floors meet nothing.
platform::PhysicsSettings BuildingSettings() {
  platform::PhysicsSettings settings;
  for (int layer = 0; layer < platform::LayerCollisionMatrix::kLayerCount; ++layer) {
    settings.layerCollisions.SetCollide(kInLayer, layer, false);
    settings.layerCollisions.SetCollide(kOutLayer, layer,
                                        layer == kGroundLayer || layer == kFloorLayer || layer == kOutLayer);
  }
  settings.layerCollisions.SetCollide(kFloorLayer, kGroundLayer, false);
  return settings;
}

// The building in the game's scene, with our physics.
class OurCity {
 public:
  OurCity() : m_physics(m_world.AddSystem<platform::PhysicsWorld>(m_world, BuildingSettings())) {
    platform::Scene& scene = m_world.GetActiveScene();
    platform::GameObject& ground = scene.CreateObject("ground");
    ground.SetPosition(kGroundPosition);
    ground.AddComponent<platform::BoxCollider>(kGroundSize);
    m_loose = &scene.CreateObject("loose");
    platform::GameObject& building = scene.CreateObject("building");
    for (int f = 0; f < kFloors; ++f) {
      platform::GameObject& floor = building.CreateChild("floor " + std::to_string(f));
      floor.SetLayer(kFloorLayer);
      floor.SetPosition(SlabPosition(f));
      m_floors.push_back(&floor.AddComponent<platform::RigidBody>(platform::RigidBodySettings{.kinematic = true}));
      platform::GameObject& holder = floor.CreateChild("fragments");
      holder.SetLayer(kFloorLayer);
      holder.AddComponent<platform::BoxCollider>(kSlabSize);
      for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
          platform::GameObject& fragment = holder.CreateChild("fragment");
          fragment.SetLayer(kInLayer);
          fragment.SetPosition(FragmentPosition(f, r, c));
          fragment.AddComponent<platform::BoxCollider>(Vec3(1.0f)).SetTrigger(true);
          fragment.AddComponent<platform::RigidBody>(
              platform::RigidBodySettings{.angularDrag = 0.0f, .kinematic = true});
          m_index[&fragment] = static_cast<int>(m_fragments.size());
          m_fragments.push_back(&fragment);
        }
      }
    }
  }

  // What the explosion routine does: one sweep over the fragments in place, then each is made
  // loose and pushed. Returns the indices of the fragments it reached.
  std::vector<int> Blast() {
    std::vector<platform::RaycastHit> hits;
    m_physics.SphereCastAll(kBlastCentre, kBlastRadius, platform::axis::kForward, hits, 0.0f, LayerBit(kInLayer));
    std::vector<int> reached;
    for (const platform::RaycastHit& hit : hits) {
      platform::GameObject& fragment = *hit.object;
      reached.push_back(m_index.at(&fragment));
      fragment.SetLayer(kOutLayer);
      fragment.SetParent(m_loose);
      fragment.GetComponent<platform::BoxCollider>()->SetTrigger(false);
      hit.body->SetKinematic(false);
      hit.body->SetMass(1.0f);
      hit.body->AddForce(platform::Normalize(fragment.GetPosition() - kBlastCentre) * kBlastAcceleration,
                         platform::ForceMode::kAcceleration);
    }
    return reached;
  }

  // What a floor does when it starts to fall: its body turns dynamic, carrying the fragments
  // still in it. Every floor from `lowest` up falls.
  void DropFloors(int lowest) {
    for (int f = lowest; f < kFloors; ++f) m_floors[static_cast<std::size_t>(f)]->SetKinematic(false);
  }

  void Step() { m_world.Step(kStep); }
  [[nodiscard]] const platform::PhysicsCounters& Counters() const { return m_physics.GetCounters(); }

 private:
  platform::World m_world;
  platform::PhysicsWorld& m_physics;
  platform::GameObject* m_loose = nullptr;
  std::vector<platform::RigidBody*> m_floors;
  std::vector<platform::GameObject*> m_fragments;
  std::unordered_map<const platform::GameObject*, int> m_index;
};

// The same bodies straight in Bullet: layers as collision groups, fragments in their floors as
// sleeping kinematic triggers, the blast turning them into dynamic bodies with the same push.
class BareCity {
 public:
  BareCity() {
    btDiscreteDynamicsWorld& world = m_bare.Get();
    auto& ground = Add(std::make_unique<btCollisionObject>(), m_groundShape, kGroundPosition);
    ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(&ground, LayerBit(kGroundLayer), LayerBit(kOutLayer));
    for (int f = 0; f < kFloors; ++f) {
      auto floor = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, &m_slabShape));
      btRigidBody& slab = *floor;
      Add(std::move(floor), m_slabShape, SlabPosition(f));
      slab.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      // Floors meet floors, as the layer matrix has it: a falling floor lands on a still one.
      world.addRigidBody(&slab, LayerBit(kFloorLayer), LayerBit(kOutLayer) | LayerBit(kFloorLayer));
      m_slabs.push_back(&slab);
      for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
          btCollisionObject& fragment =
              Add(std::make_unique<btCollisionObject>(), m_cubeShape, FragmentPosition(f, r, c));
          fragment.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
          world.addCollisionObject(&fragment, LayerBit(kInLayer), 0);
          fragment.setActivationState(ISLAND_SLEEPING);
          m_fragments.push_back(&fragment);
        }
      }
    }
  }

  void Blast(const std::vector<int>& reached) {
    btVector3 inertia;
    m_cubeShape.calculateLocalInertia(1.0f, inertia);
    btDiscreteDynamicsWorld& world = m_bare.Get();
    for (const int index : reached) {
      btCollisionObject* fragment = m_fragments[static_cast<std::size_t>(index)];
      const btTransform pose = fragment->getWorldTransform();
      world.removeCollisionObject(fragment);
      auto owned =
          std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &m_cubeShape, inertia));
      btRigidBody& body = *owned;
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      body.setSleepingThresholds(platform::PhysicsSettings{}.sleepSpeed, platform::PhysicsSettings{}.sleepAngularSpeed);
      const Vec3 at(pose.getOrigin().x(), pose.getOrigin().y(), pose.getOrigin().z());
      const Vec3 push = platform::Normalize(at - kBlastCentre) * kBlastAcceleration * kStep;
      body.setLinearVelocity(btVector3(push.x, push.y, push.z));
      world.addRigidBody(&body, LayerBit(kOutLayer), LayerBit(kGroundLayer) | LayerBit(kFloorLayer) | LayerBit(kOutLayer));
      m_bodies.push_back(&body);
      m_owned.push_back(std::move(owned));
    }
  }

  // Each falling floor a dynamic body of the floor's mass with its fragments as sleeping
  // triggers that follow it, placed by hand after every step as a game would have to.
  void DropFloors(int lowest) {
    btDiscreteDynamicsWorld& world = m_bare.Get();
    btVector3 inertia;
    m_slabShape.calculateLocalInertia(1.0f, inertia);
    for (int f = lowest; f < kFloors; ++f) {
      btRigidBody& slab = *m_slabs[static_cast<std::size_t>(f)];
      world.removeRigidBody(&slab);
      slab.setCollisionFlags(0);
      slab.setMassProps(1.0f, inertia);
      slab.updateInertiaTensor();
      slab.forceActivationState(ACTIVE_TAG);
      // Still for the whole rest phase, it has long since run out its time to fall asleep: it
      // would sleep again after one step, hanging in the air instead of falling.
      slab.setDeactivationTime(0.0f);
      world.addRigidBody(&slab, LayerBit(kFloorLayer), LayerBit(kOutLayer) | LayerBit(kFloorLayer));
      m_falling.push_back(f);
    }
  }

  void Step() {
    m_bare.Step(kStep);
    for (const int f : m_falling) {
      const btTransform& slab = m_slabs[static_cast<std::size_t>(f)]->getWorldTransform();
      for (int i = 0; i < kSide * kSide; ++i) {
        btCollisionObject& fragment = *m_fragments[static_cast<std::size_t>(f * kSide * kSide + i)];
        if (fragment.getBroadphaseHandle() == nullptr) continue;  // blown loose
        const Vec3 at = FragmentPosition(f, i / kSide, i % kSide) - SlabPosition(f);
        fragment.setWorldTransform(slab * btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      }
    }
  }

  [[nodiscard]] std::size_t AwakeBodies() const {
    std::size_t awake = 0;
    for (const btRigidBody* body : m_bodies) awake += body->isActive() ? 1 : 0;
    return awake;
  }

 private:
  template <class Object>
  Object& Add(std::unique_ptr<Object> object, btCollisionShape& shape, Vec3 position) {
    Object& ref = *object;
    ref.setCollisionShape(&shape);
    ref.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(position.x, position.y, position.z)));
    m_owned.push_back(std::move(object));
    return ref;
  }

  // Shapes and objects outlive the world, which takes the objects out when it goes.
  btBoxShape m_groundShape{btVector3(kGroundSize.x, kGroundSize.y, kGroundSize.z) * 0.5f};
  btBoxShape m_slabShape{btVector3(kSlabSize.x, kSlabSize.y, kSlabSize.z) * 0.5f};
  btBoxShape m_cubeShape{btVector3(0.5f, 0.5f, 0.5f)};
  std::vector<std::unique_ptr<btCollisionObject>> m_owned;
  std::vector<btCollisionObject*> m_fragments;
  std::vector<btRigidBody*> m_bodies;
  std::vector<btRigidBody*> m_slabs;
  std::vector<int> m_falling;
  BareWorld m_bare;
};

struct PhaseTimes {
  double ours = 0.0;
  double bare = 0.0;
};

// Steps both worlds in turn; milliseconds per step of each.
PhaseTimes StepBoth(OurCity& ours, BareCity& bare) {
  Clock::duration oursTotal{};
  Clock::duration bareTotal{};
  for (int i = 0; i < kStepsPerPhase; ++i) {
    const Clock::time_point a = Clock::now();
    ours.Step();
    const Clock::time_point b = Clock::now();
    bare.Step();
    const Clock::time_point c = Clock::now();
    oursTotal += b - a;
    bareTotal += c - b;
  }
  return {Milliseconds(oursTotal) / kStepsPerPhase, Milliseconds(bareTotal) / kStepsPerPhase};
}

}  // namespace

int RunPhysicsBench(const BenchContext& context) {
  OurCity ours;
  BareCity bare;
  ours.Step();  // the first step puts the building into Bullet: set-up, not a step at rest
  bare.Step();
  const PhaseTimes rest = StepBoth(ours, bare);

  const auto blastStart = Clock::now();
  const std::vector<int> reached = ours.Blast();
  const double blastMilliseconds = Milliseconds(Clock::now() - blastStart);
  bare.Blast(reached);
  const PhaseTimes blast = StepBoth(ours, bare);
  const platform::PhysicsCounters& counters = ours.Counters();
  const std::size_t awake = counters.awakeBodies;
  const std::size_t bareAwake = bare.AwakeBodies();  // at the same moment: before the floors fall
  const std::size_t contacts = counters.contacts;

  // The floors above the blast come down, each carrying the fragments still in it.
  ours.DropFloors(kFallingFrom);
  bare.DropFloors(kFallingFrom);
  const PhaseTimes falling = StepBoth(ours, bare);

  const double ratio = blast.ours / blast.bare;
  context.out << "fragments: " << kFloors * kSide * kSide << "\n"
              << "floors: " << kFloors << "\n"
              << "steps_per_phase: " << kStepsPerPhase << "\n"
              << "blast_fragments: " << reached.size() << "\n"
              << "ms_blast_setup: " << blastMilliseconds << "\n"
              << "awake_bodies: " << awake << "\n"
              << "bare_awake_bodies: " << bareAwake << "\n"
              << "contacts: " << contacts << "\n"
              << "ms_per_step_rest: " << rest.ours << "\n"
              << "bare_ms_per_step_rest: " << rest.bare << "\n"
              << "ms_per_step_blast: " << blast.ours << "\n"
              << "bare_ms_per_step_blast: " << blast.bare << "\n"
              << "overhead_percent: " << (ratio - 1.0) * 100.0 << "\n"
              << "falling_floors: " << kFloors - kFallingFrom << "\n"
              << "synced_transforms_falling: " << ours.Counters().syncedTransforms << "\n"
              << "ms_per_step_falling: " << falling.ours << "\n"
              << "bare_ms_per_step_falling: " << falling.bare << "\n"
              << "falling_overhead_ratio: " << falling.ours / falling.bare << "\n"
              << "overhead_ratio: " << ratio << "\n";
  return 0;
}

}  // namespace destroy::bench
