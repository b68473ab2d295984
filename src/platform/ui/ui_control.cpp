/*
 * Keeps the pressed flag that derived controls build on.
 */
#include "platform/ui/ui_control.hpp"

#include "platform/core/world.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

void UiControl::PointerDown(Vec2 /*point*/) { m_pressed = true; }

void UiControl::PointerUp(Vec2 /*point*/, bool /*inside*/) { m_pressed = false; }

void UiControl::PointerCancel() { m_pressed = false; }

void UiControl::OnHidden() {
  // Hiding also ends a press, so the control does not come back pressed; the flag clears even
  // without a UI system.
  if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->Forget(*this);
  m_pressed = false;
}

}  // namespace platform
