#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

float Canvas::GetScale() const {
  if (m_fitsWhole) return std::min(m_screen.x / m_reference.x, m_screen.y / m_reference.y);
  // Blend in log space, so halfway between a wider and a taller screen is a fair middle.
  const float byWidth = std::log(m_screen.x / m_reference.x);
  const float byHeight = std::log(m_screen.y / m_reference.y);
  return std::exp(glm::mix(byWidth, byHeight, m_match));
}

void Canvas::OnShown() {
  if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->GetCanvases().Add(*this, m_slot);
}

void Canvas::OnHidden() {
  if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->GetCanvases().Remove(m_slot);
}

}  // namespace platform
