/*
 * Enters a light in the world's render system while it is shown and takes it out when it is
 * hidden; the sun is whichever listed light stands first.
 */
#include "platform/render/light.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

Vec3 Light::GetDirection() const { return GetGameObject().GetForward(); }

Light* Light::GetSun(World& world) {
  RenderSystem* system = world.GetSystem<RenderSystem>();
  if (system == nullptr || system->GetLights().Items().empty()) return nullptr;
  // Removal moves the last light into the gap: with A, B, C listed, hiding A makes C the sun.
  return system->GetLights().Items().front();
}

void Light::OnShown() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetLights().Add(*this, m_slot);
}

void Light::OnHidden() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetLights().Remove(m_slot);
}

}  // namespace platform
