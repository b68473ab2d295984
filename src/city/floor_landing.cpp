#include "city/floor_landing.hpp"

#include <cmath>

#include "base/data.hpp"
#include "city/fx_control.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace city {
namespace {

// Only the speed into the surface counts: a floor sliding along a stump is not landing.
float SpeedInto(platform::Vec3 normal, platform::Vec3 relativeVelocity) { return std::abs(glm::dot(relativeVelocity, normal)); }

}  // namespace

void FloorLanding::Landed(const platform::Contact& contact) {
  // Loose debris is no ground to land on: it flies into floors, or is shoved out of one it was
  // cut from, fast, and neither raises dust nor breaks the floor.
  if (contact.other != nullptr && contact.other->GetLayer() == base::layers::kFragmentsOut) return;
  Dust(contact.point, contact.normal, contact.relativeVelocity);
}

bool FloorLanding::Dust(platform::Vec3 point, platform::Vec3 normal, platform::Vec3 relativeVelocity) {
  if (SpeedInto(normal, relativeVelocity) < _DustSpeed) return false;
  const std::uint64_t frame = GetWorld().GetClock().GetFrameCount();
  if (frame != m_frame) {
    m_frame = frame;
    m_raised = 0;
  }
  if (m_raised >= _PerFrame || PlayEffectAt(EffectId::kLandingDust, point) == nullptr) return false;
  ++m_raised;
  return true;
}

}  // namespace city
