/*
 * Connects a rigid body component to its Bullet body. While the component is shown in a world with
 * a PhysicsWorld, its BodyState is joined to the simulation and velocities live in the Bullet
 * body; otherwise they are kept in the component's own fields. InPhysics decides between the two,
 * so code here must ask it before touching m_state. Setters check their input, store the setting,
 * and then push it to the simulation if the body is joined.
 */
#include "platform/physics/rigid_body.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/detail/bullet_math.hpp"
#include "platform/physics/detail/checks.hpp"
#include "platform/physics/detail/simulation.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {
namespace {

using physics_detail::CheckFinite;
using physics_detail::CheckNonNegative;
using physics_detail::CheckPositive;
using physics_detail::FromBt;
using physics_detail::ToBt;

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::RigidBody(const RigidBodySettings& settings) : m_settings(settings) {
  // Not attached yet: the settings are all there is to name.
  const RigidBodySettings defaults;
  const std::string who = "rigid body settings";
  // Each bad value falls back to its own default, so a bad mass does not discard a good drag.
  if (!CheckPositive(settings.mass, "mass", who)) m_settings.mass = defaults.mass;
  if (!CheckNonNegative(settings.drag, "drag", who)) m_settings.drag = defaults.drag;
  if (!CheckNonNegative(settings.angularDrag, "angular drag", who)) m_settings.angularDrag = defaults.angularDrag;
}

// Velocities are read through the getters because the fields of a body in physics may be stale.
// The simulation state is not copied: the copy gets its own when it is shown.
RigidBody::RigidBody(const RigidBody& other)
    : Copyable<RigidBody>(other),
      m_settings(other.m_settings),
      m_velocity(other.GetVelocity()),
      m_angularVelocity(other.GetAngularVelocity()) {}

RigidBody::~RigidBody() { Leave(); }

std::string RigidBody::Named() const { return "rigid body on '" + GetGameObject().GetName() + "'"; }

// Having a state is not enough, since it is kept after the body leaves.
bool RigidBody::InPhysics() const { return m_state != nullptr && m_state->joined; }

// Without a PhysicsWorld the body simply stays out of physics. The state is made on the first
// showing and reused on later ones.
void RigidBody::OnShown() {
  auto* physics = GetWorld().GetSystem<PhysicsWorld>();
  if (physics == nullptr) return;
  if (m_state == nullptr) m_state = std::make_unique<physics_detail::BodyState>(*this, physics->GetSimulation());
  m_state->simulation.Join(*m_state);
}

void RigidBody::OnHidden() { Leave(); }

void RigidBody::OnDestroy() { Leave(); }

// Does nothing for a body that never joined, so the hide, destroy and destructor paths can all
// call it unconditionally.
void RigidBody::Leave() {
  if (InPhysics()) m_state->simulation.Leave(*m_state);
}

bool RigidBody::SetMass(float mass) {
  if (!CheckPositive(mass, "mass", Named())) return false;
  m_settings.mass = mass;
  if (InPhysics()) m_state->ApplyMass();
  return true;
}

bool RigidBody::SetDrag(float drag) {
  if (!CheckNonNegative(drag, "drag", Named())) return false;
  m_settings.drag = drag;
  if (InPhysics()) m_state->simulation.RefreshSettings(*m_state);
  return true;
}

bool RigidBody::SetAngularDrag(float drag) {
  if (!CheckNonNegative(drag, "angular drag", Named())) return false;
  m_settings.angularDrag = drag;
  if (InPhysics()) m_state->simulation.RefreshSettings(*m_state);
  return true;
}

void RigidBody::SetKinematic(bool kinematic) {
  // An unchanged value returns early, which spares a joined body the RefreshKind call.
  if (m_settings.kinematic == kinematic) return;
  m_settings.kinematic = kinematic;
  if (kinematic) {
    m_velocity = Vec3(0.0f);
    m_angularVelocity = Vec3(0.0f);
  }
  if (InPhysics()) m_state->simulation.RefreshKind(*m_state);
}

void RigidBody::SetUseGravity(bool useGravity) {
  m_settings.useGravity = useGravity;
  if (InPhysics()) m_state->simulation.RefreshSettings(*m_state);
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
  m_settings.constraints = constraints;
  if (InPhysics()) m_state->simulation.RefreshSettings(*m_state);
}

Vec3 RigidBody::GetVelocity() const { return InPhysics() ? FromBt(m_state->rigid.getLinearVelocity()) : m_velocity; }

Vec3 RigidBody::GetAngularVelocity() const {
  return InPhysics() ? FromBt(m_state->rigid.getAngularVelocity()) : m_angularVelocity;
}

bool RigidBody::SetVelocity(Vec3 velocity) {
  if (!CheckFinite(velocity, "velocity", Named())) return false;
  if (!InPhysics()) {
    m_velocity = velocity;
    return true;
  }
  btRigidBody& rigid = m_state->rigid;
  // The factor scales each axis and setLinearVelocity does not apply it, so it is done here:
  // velocity (3, 2, 0) with factor (1, 0, 1) becomes (3, 0, 0).
  rigid.setLinearVelocity(ToBt(velocity) * rigid.getLinearFactor());
  // Setting a velocity does not wake a sleeping body in Bullet, so it is activated explicitly.
  rigid.activate(true);
  return true;
}

bool RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!CheckFinite(velocity, "angular velocity", Named())) return false;
  if (!InPhysics()) {
    m_angularVelocity = velocity;
    return true;
  }
  btRigidBody& rigid = m_state->rigid;
  rigid.setAngularVelocity(ToBt(velocity) * rigid.getAngularFactor());
  rigid.activate(true);
  return true;
}

bool RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!CheckFinite(force, "force", Named())) return false;
  // A valid force on a kinematic body or one out of physics is dropped, yet returns true; false
  // means only that the force was not finite.
  if (!InPhysics() || IsKinematic()) return true;
  btRigidBody& rigid = m_state->rigid;
  switch (mode) {
    // Both modes share one queue; the flag tells the simulation which of them the vector is.
    case ForceMode::kForce:
    case ForceMode::kAcceleration:
      // Applied at the next step, with the mass the body has then.
      m_state->simulation.QueueForce(*m_state, force, mode == ForceMode::kAcceleration);
      break;
    case ForceMode::kImpulse:
      // Bullet divides by the mass and applies the linear factor itself: an impulse of 6 on a mass
      // of 2 adds a speed of 3. The velocity change below ignores mass, so 6 adds 6, and has to
      // apply the factor by hand.
      rigid.applyCentralImpulse(ToBt(force));
      rigid.activate(true);
      break;
    case ForceMode::kVelocityChange:
      rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force) * rigid.getLinearFactor());
      rigid.activate(true);
      break;
  }
  return true;
}

bool RigidBody::IsSleeping() const {
  // A joined body whose solid is not in the world counts as awake, whatever its activation state.
  return InPhysics() && m_state->solid.inWorld && m_state->rigid.getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::Sleep() {
  if (!InPhysics() || IsKinematic()) return;
  btRigidBody& rigid = m_state->rigid;
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  // The forced variant sets the state even where setActivationState would ignore it, as for a body
  // with deactivation disabled. The velocities are cleared first so that no old motion resumes on
  // waking.
  rigid.forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
  if (InPhysics()) m_state->rigid.activate(true);
}

}  // namespace platform
