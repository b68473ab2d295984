/*
 * Connects a collider to the simulation: showing it joins, while hiding, destroying or destructing
 * it leaves. Until the first showing there is no state, and setting changes are merely stored.
 */
#include "platform/physics/collider.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/detail/simulation.hpp"
#include "platform/physics/physics_world.hpp"

namespace platform {

Collider::Collider() = default;

// The state is left out, so the copy makes its own, with its own id, when first shown.
Collider::Collider(const Collider& other) : Component(other), m_trigger(other.m_trigger) {}

Collider::~Collider() { Leave(); }

void Collider::SetTrigger(bool trigger) {
  if (m_trigger == trigger) return;
  m_trigger = trigger;
  // False, unlike in MarkShapeChanged: the trigger flag changes the collider's role, not its
  // geometry.
  if (m_state != nullptr) m_state->simulation.Refresh(*m_state, false);
}

void Collider::OnShown() {
  auto* physics = GetWorld().GetSystem<PhysicsWorld>();
  if (physics == nullptr) return;
  // The state outlives hiding, so a collider shown again keeps its id.
  if (m_state == nullptr) {
    physics_detail::Simulation& simulation = physics->GetSimulation();
    m_state = std::make_unique<physics_detail::ColliderState>(*this, simulation, simulation.NextColliderId());
  }
  m_state->simulation.Join(*m_state);
}

void Collider::OnHidden() { Leave(); }

void Collider::OnDestroy() { Leave(); }

void Collider::MarkShapeChanged() {
  if (m_state != nullptr) m_state->simulation.Refresh(*m_state, true);
}

std::string Collider::Named(const char* kind) const {
  return std::string(kind) + " on '" + GetGameObject().GetName() + "'";
}

void Collider::Leave() {
  if (m_state != nullptr) m_state->simulation.Leave(*m_state);
}

}  // namespace platform
