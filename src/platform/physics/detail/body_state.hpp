#pragma once
// What the simulation keeps for one rigid body: the btRigidBody (its solid colliders) and the
// object that carries its triggers.

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstddef>

#include "platform/core/math.hpp"
#include "platform/physics/detail/part.hpp"
#include "platform/physics/rigid_body.hpp"

namespace platform::physics_detail {

class Simulation;

class BodyState {
 public:
  BodyState(RigidBody& owner, Simulation& simulation);
  BodyState(const BodyState&) = delete;
  BodyState& operator=(const BodyState&) = delete;

  [[nodiscard]] bool IsDynamic() const { return !owner.IsKinematic(); }
  /// Brings Bullet in line with the settings: kind, mass and inertia, gravity, drag, frozen axes,
  /// sleep thresholds. `gravity` is the world's; `step` the fixed step drag is converted for.
  void ApplySettings(const btVector3& gravity, float sleepSpeed, float sleepAngularSpeed, float step);
  /// Only the mass and inertia (after a mass change or a new solid shape).
  void ApplyMass();

  RigidBody& owner;
  Simulation& simulation;
  btRigidBody rigid;
  btCollisionObject triggerObject;
  Part solid;
  Part triggers;

  /// Pushes waiting for the next step.
  Vec3 pendingForce{0.0f};
  Vec3 pendingAcceleration{0.0f};
  bool forcesQueued = false;
  /// Velocities when the last step began, for the relative velocity of contacts.
  btVector3 stepVelocity{0.0f, 0.0f, 0.0f};
  btVector3 stepAngularVelocity{0.0f, 0.0f, 0.0f};
  std::uint64_t velocityStep = 0;
  /// The Bullet pose last written to the object.
  btTransform written = btTransform::getIdentity();
  bool joined = false;
  /// Places in the simulation's lists of joined and of dynamic bodies.
  std::size_t bodySlot = kNoSlot;
  std::size_t dynamicSlot = kNoSlot;
};

}  // namespace platform::physics_detail
