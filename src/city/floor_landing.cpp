#include "city/floor_landing.hpp"

#include <algorithm>
#include <cmath>

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigid_body.hpp"

namespace city {
namespace {

// Only the speed into the surface counts: a floor sliding along a stump is not landing.
float SpeedInto(platform::Vec3 normal, platform::Vec3 relativeVelocity) { return std::abs(glm::dot(relativeVelocity, normal)); }

// The surface faces up enough to be landed on: the floor came down onto it, not it onto the floor.
constexpr float kLandingNormalUp = 0.5f;

}  // namespace

void FloorLanding::NewFrame() {
  const platform::Clock& clock = GetWorld().GetClock();
  if (clock.GetFrameCount() == m_frame) return;
  m_frame = clock.GetFrameCount();
  m_raised = 0;
  const double now = clock.GetTime();
  m_breaks = std::min(static_cast<float>(_BreaksPerFrame), m_breaks + _BreaksPerSecond * static_cast<float>(now - m_time));
  m_time = now;
}

void FloorLanding::Landed(FloorControl& floor, const platform::Contact& contact) {
  // Loose debris is no ground to land on: it flies into floors, or is shoved out of one it was
  // cut from, fast, and neither raises dust nor breaks the floor.
  if (contact.other != nullptr && contact.other->GetLayer() == base::layers::kFragmentsOut) return;
  Dust(contact.point, contact.normal, contact.relativeVelocity);
  Break(floor, contact.normal, contact.relativeVelocity);
}

bool FloorLanding::Dust(platform::Vec3 point, platform::Vec3 normal, platform::Vec3 relativeVelocity) {
  if (SpeedInto(normal, relativeVelocity) < _DustSpeed) return false;
  NewFrame();
  if (m_raised >= _PerFrame || PlayEffectAt(EffectId::kLandingDust, point) == nullptr) return false;
  ++m_raised;
  return true;
}

bool FloorLanding::Break(FloorControl& floor, platform::Vec3 normal, platform::Vec3 relativeVelocity) {
  const float speed = SpeedInto(normal, relativeVelocity);
  if (normal.y < kLandingNormalUp || speed < _BreakSpeed) return false;
  // Only a floor no blast has cut into breaks: the pieces already gone must not come back.
  if (floor._Destroyed || floor.GetHolder()->GetChildCount() != floor._Fragments.size()) return false;
  NewFrame();
  if (m_breaks < 1.0f) return false;
  m_breaks -= 1.0f;
  ++m_broken;
  floor.BreakAll();
  FallOn(floor, _CrushKeep * speed);
  return true;
}

void FloorLanding::FallOn(const FloorControl& floor, float speed) {
  const float height = floor.GetGameObject().GetPosition().y;
  for (FloorControl* above : floor._BuildingControl->_FloorControl) {
    if (above->_id <= floor._id || !above->_ActivePhysics || !above->_Collider->IsEnabled()) continue;
    if (above->GetGameObject().GetPosition().y <= height) continue;
    platform::Vec3 velocity = above->_Body->GetVelocity();
    // Only the fall is carried on; a stack that was tipping keeps tipping.
    velocity.y = std::min(velocity.y, -speed);
    above->_Body->SetVelocity(velocity);
  }
}

}  // namespace city
