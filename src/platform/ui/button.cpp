/*
 * Picks the image's tint from the control's state and turns a press released inside into one
 * click.
 */
#include "platform/ui/button.hpp"

namespace platform {

Vec4 Button::GetCurrentTint() const {
  if (!IsInteractable()) return Vec4(0.6f, 0.6f, 0.6f, 0.8f);
  return IsPressed() ? m_pressedTint : Vec4(1.0f);
}

void Button::PointerUp(Vec2 point, bool inside) {
  // Read first, because the base call clears the pressed flag.
  const bool wasPressed = IsPressed();
  UiControl::PointerUp(point, inside);
  if (wasPressed && inside && IsInteractable()) onClick.Invoke();
}

}  // namespace platform
