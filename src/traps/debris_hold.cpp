#include "traps/debris_hold.hpp"

#include <algorithm>
#include <cmath>

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/fragment_control.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace traps {

bool Sweep::Contains(platform::Vec3 point) const {
  const float along = std::clamp(glm::dot(point - origin, direction), 0.0f, length);
  const platform::Vec3 nearest = origin + direction * along;
  return glm::dot(point - nearest, point - nearest) <= radius * radius;
}

void DebrisHold::SetCarrier(platform::GameObject& carrier, std::size_t capacity) {
  m_carrier = &carrier;
  m_held.reserve(capacity);
  m_hits.reserve(capacity);
}

const std::vector<platform::RaycastHit>& DebrisHold::FindLoose(platform::PhysicsWorld& physics, const Sweep& sweep) {
  physics.SphereCastAll(sweep.origin, sweep.radius, sweep.direction, m_hits, sweep.length,
                        base::Data::ins->FragmentsOutLayer);
  return m_hits;
}

bool DebrisHold::TakeOver(platform::GameObject& fragment) {
  if (fragment.GetParent() == m_carrier) return false;
  const auto* record = fragment.GetComponent<city::FragmentControl>();
  auto* body = fragment.GetComponent<platform::RigidBody>();
  if (record == nullptr || record->_BuildingControl == nullptr || body == nullptr) return false;
  record->_BuildingControl->AddFragmentNotCombiner(fragment);
  const platform::Vec3 velocity = body->GetVelocity();
  body->SetMass(base::Data::ins->FragmentMass);
  // A held piece is solid again when it is let go, and meets nothing while it is held.
  if (auto* box = fragment.GetComponent<platform::BoxCollider>()) box->SetTrigger(false);
  body->SetKinematic(true);
  fragment.SetParent(m_carrier, true);
  fragment.SetLayer(base::layers::kCaptured);
  m_held.push_back({&fragment, body, record->_BuildingControl, velocity});
  return true;
}

void DebrisHold::Carry(float dt, platform::Vec3 gravity) {
  // Every held piece hangs on the carrier: one turn of the world's axes into the carrier's serves
  // them all, where moving each in world space would invert the carrier's pose once a piece.
  const glm::mat3 toCarrier = glm::inverse(glm::mat3(m_carrier->GetLocalToWorld()));
  for (Held& held : m_held) {
    if (held.body->UsesGravity()) held.velocity += gravity * dt;
    // A piece a map reload has put back in its floor is the floor's, not the carrier's.
    if (held.fragment->GetParent() != m_carrier) continue;
    held.fragment->SetLocalPosition(held.fragment->GetLocalPosition() + toCarrier * (held.velocity * dt));
  }
}

void DebrisHold::LetStraysGo(platform::Vec3 centre, float reachX) {
  for (std::size_t k = m_held.size(); k-- > 0;) {
    if (std::abs(PositionOf(m_held[k]).x - centre.x) > reachX) Release(k, platform::Vec3(0.0f));
  }
}

void DebrisHold::Release(std::size_t k, platform::Vec3 push) {
  const Held held = m_held[k];
  m_held[k] = m_held.back();
  m_held.pop_back();
  // A map reload puts every fragment back in its floor before the traps reset: such a piece is
  // its floor's again and is left alone.
  if (held.fragment->GetParent() != m_carrier) return;
  held.building->AddFragmentNotCombiner(*held.fragment);
  held.body->SetVelocity(held.velocity);
  held.body->AddForce(push, platform::ForceMode::kAcceleration);
}

void DebrisHold::ReleaseAll(platform::Vec3 centre, float push) {
  while (!m_held.empty()) {
    const std::size_t last = m_held.size() - 1;
    Release(last, platform::Normalize(PositionOf(m_held[last]) - centre) * push);
  }
}

}  // namespace traps
