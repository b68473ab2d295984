#pragma once
// The physics system of a world. Add it before building scenes:
//   world.AddSystem<PhysicsWorld>(world, settings);
// and reach it from a component with GetWorld().GetSystem<PhysicsWorld>().
//
// Each fixed step passes the transforms that game code moved to the simulation (only those),
// steps it, writes the poses of moving bodies back to their objects, then tells both objects of
// every pair that started touching: OnContact for solid pairs, OnTriggerEnter when either is a
// trigger (to the colliders' objects and, when different, their bodies' objects). Contacts and
// trigger entries need a dynamic body in the pair; kinematic and static colliders never meet
// each other, which keeps a still city free.
//
// Queries take a layer mask (one bit per layer), see triggers too, and fill buffers the caller
// keeps, so a query allocates nothing once its buffer has grown.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/system.hpp"
#include "platform/physics/physics_counters.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {

class Collider;
class World;

namespace physics_detail {
class Simulation;
}  // namespace physics_detail

class PhysicsWorld final : public System {
 public:
  /// Every layer.
  static constexpr std::uint32_t kAllLayers = ~0u;
  /// A query distance with no limit.
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// The physics of `world` with `settings` (bad settings are refused with an error; defaults are kept).
  explicit PhysicsWorld(World& world, const PhysicsSettings& settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The settings in force.
  [[nodiscard]] const PhysicsSettings& GetSettings() const;
  /// Replaces the settings (gravity and sleep thresholds reach every body); bad ones are refused
  /// with an error line and change nothing.
  bool SetSettings(const PhysicsSettings& settings);

  /// The nearest collider on a layer of `mask` along the ray; false when there is none. A ray
  /// that starts inside a collider does not hit it.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kUnlimited,
               std::uint32_t mask = kAllLayers);
  /// The nearest collider a sphere of `radius` meets when swept along `direction`; colliders
  /// it overlaps where it starts are not counted.
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = kUnlimited,
                  std::uint32_t mask = kAllLayers);
  /// Every collider the swept sphere meets, nearest first, into `hits` (cleared first); those it
  /// overlaps where it starts come first with distance 0, so a sweep of length 0 (or with a zero
  /// direction) is an overlap test. Returns the number of hits.
  std::size_t SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::vector<RaycastHit>& hits,
                            float maxDistance = kUnlimited, std::uint32_t mask = kAllLayers);
  /// Every collider on a layer of `mask` that a sphere overlaps, into `colliders` (cleared
  /// first); returns their number.
  std::size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                            std::uint32_t mask = kAllLayers);
  /// The same for a capsule whose cap centres are `point0` and `point1`.
  std::size_t OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::vector<Collider*>& colliders,
                             std::uint32_t mask = kAllLayers);

  /// The debug figures.
  [[nodiscard]] const PhysicsCounters& GetCounters() const;

  /// Closes the previous frame's figures.
  void BeginFrame() override;
  /// One fixed step: sync moved transforms, simulate, write poses back, report new contacts.
  void FixedStep(float dt) override;

 private:
  friend class RigidBody;
  friend class Collider;

  [[nodiscard]] physics_detail::Simulation& GetSimulation() { return *m_simulation; }

  std::unique_ptr<physics_detail::Simulation> m_simulation;
};

}  // namespace platform
