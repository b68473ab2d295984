/*
 * Forwards the public physics interface to a Simulation that it owns, which holds the settings,
 * the counters and the stepping. This keeps the simulation's types out of the public header.
 * BeginFrame and FixedStep, the system hooks, pass straight through as well, so no state lives
 * here besides the pointer.
 */
#include "platform/physics/physics_world.hpp"

#include "platform/physics/detail/simulation.hpp"

namespace platform {

PhysicsWorld::PhysicsWorld(World& world, const PhysicsSettings& settings)
    : m_simulation(std::make_unique<physics_detail::Simulation>(world, settings)) {}

// Defined here because unique_ptr needs the complete Simulation type to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::GetSettings() const { return m_simulation->GetSettings(); }

bool PhysicsWorld::SetSettings(const PhysicsSettings& settings) { return m_simulation->SetSettings(settings); }

// The simulation takes its output last, while the public signature puts it before the defaulted
// distance and mask; the other queries reorder their arguments likewise.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, std::uint32_t mask) {
  return m_simulation->Raycast(origin, direction, maxDistance, mask, hit);
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              std::uint32_t mask) {
  return m_simulation->SphereCast(origin, radius, direction, maxDistance, mask, hit);
}

std::size_t PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::vector<RaycastHit>& hits,
                                        float maxDistance, std::uint32_t mask) {
  return m_simulation->SphereCastAll(origin, radius, direction, maxDistance, mask, hits);
}

std::size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                                        std::uint32_t mask) {
  return m_simulation->OverlapSphere(center, radius, mask, colliders);
}

std::size_t PhysicsWorld::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::vector<Collider*>& colliders,
                                         std::uint32_t mask) {
  return m_simulation->OverlapCapsule(point0, point1, radius, mask, colliders);
}

const PhysicsCounters& PhysicsWorld::GetCounters() const { return m_simulation->GetCounters(); }

void PhysicsWorld::BeginFrame() { m_simulation->BeginFrame(); }

void PhysicsWorld::FixedStep(float dt) { m_simulation->Step(dt); }

}  // namespace platform
