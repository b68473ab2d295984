#include "platform/physics/detail/body_state.hpp"

#include <cmath>

#include "platform/physics/detail/simulation.hpp"

namespace platform::physics_detail {
namespace {

// A drag d divides the velocity by (1 + d x step) each step; Bullet's damping multiplies it by
// (1 - damping) ^ step, so this is the damping that does the same at this step.
btScalar DampingFor(float drag, float step) {
  if (drag <= 0.0f || step <= 0.0f) return 0.0f;
  return 1.0f - std::pow(1.0f + drag * step, -1.0f / step);
}

btScalar Free(BodyConstraints constraints, BodyConstraints axis) {
  return (constraints & axis) == BodyConstraints::kNone ? 1.0f : 0.0f;
}

}  // namespace

BodyState::BodyState(RigidBody& owner_, Simulation& simulation_)
    : owner(owner_),
      simulation(simulation_),
      rigid(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &simulation_.EmptyShape())),
      solid(Part::Role::kSolid, rigid, this, simulation_.EmptyShape()),
      triggers(Part::Role::kTrigger, triggerObject, this, simulation_.EmptyShape()) {}

void BodyState::ApplySettings(const btVector3& gravity, float sleepSpeed, float sleepAngularSpeed, float step) {
  const RigidBodySettings& settings = owner.GetSettings();
  const BodyConstraints frozen = settings.constraints;
  rigid.setLinearFactor(btVector3(Free(frozen, BodyConstraints::kFreezePositionX),
                                  Free(frozen, BodyConstraints::kFreezePositionY),
                                  Free(frozen, BodyConstraints::kFreezePositionZ)));
  rigid.setAngularFactor(btVector3(Free(frozen, BodyConstraints::kFreezeRotationX),
                                   Free(frozen, BodyConstraints::kFreezeRotationY),
                                   Free(frozen, BodyConstraints::kFreezeRotationZ)));
  ApplyMass();
  const bool falls = settings.useGravity && !settings.kinematic;
  rigid.setFlags(falls ? 0 : BT_DISABLE_WORLD_GRAVITY);
  rigid.setGravity(falls ? gravity : btVector3(0, 0, 0));
  rigid.setDamping(DampingFor(settings.drag, step), DampingFor(settings.angularDrag, step));
  rigid.setSleepingThresholds(sleepSpeed, sleepAngularSpeed);
}

void BodyState::ApplyMass() {
  const RigidBodySettings& settings = owner.GetSettings();
  int flags =
      rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (settings.kinematic) {
    // No mass for the solver: a kinematic body pushes and is never pushed.
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    rigid.setMassProps(settings.mass, solid.unitInertia * settings.mass);
  }
  rigid.setCollisionFlags(flags);  // after setMassProps, which marks a massless body static
  rigid.updateInertiaTensor();
}

}  // namespace platform::physics_detail
