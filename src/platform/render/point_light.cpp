#include "platform/render/point_light.hpp"

#include <algorithm>

#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

namespace {
// A light must reach somewhere: a zero range would divide its fall-off by zero.
constexpr float kShortestRange = 0.01f;
}  // namespace

void PointLight::SetIntensity(float intensity) { m_intensity = std::max(intensity, 0.0f); }

void PointLight::SetRange(float range) { m_range = std::max(range, kShortestRange); }

void PointLight::SetFade(float seconds) { m_fade = std::max(seconds, 0.0f); }

Vec3 PointLight::GetShining() const {
  const Vec3 full = m_color * m_intensity;
  if (m_fade <= 0.0f) return full;
  const auto since = static_cast<float>(GetWorld().GetClock().GetTime() - m_shownAt);
  const float left = std::clamp(1.0f - since / m_fade, 0.0f, 1.0f);
  // Bright at once, then quickly dimmer, as a flash is.
  return full * (left * left);
}

void PointLight::OnShown() {
  m_shownAt = GetWorld().GetClock().GetTime();
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetPointLights().Add(*this, m_slot);
}

void PointLight::OnHidden() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetPointLights().Remove(m_slot);
}

}  // namespace platform
