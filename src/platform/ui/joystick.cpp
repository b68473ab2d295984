/*
 * Turns the held pointer's place into a direction of length at most 1 and moves the knob to match;
 * lifting or cancelling zeroes both.
 */
#include "platform/ui/joystick.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {

void Joystick::PointerDown(Vec2 point) {
  UiControl::PointerDown(point);
  Follow(point);
}

void Joystick::PointerDrag(Vec2 point) { Follow(point); }

void Joystick::PointerUp(Vec2 point, bool inside) {
  UiControl::PointerUp(point, inside);
  Centre();
}

void Joystick::PointerCancel() {
  UiControl::PointerCancel();
  Centre();
}

void Joystick::Follow(Vec2 point) {
  const auto* rect = GetGameObject().GetComponent<UiRect>();
  if (rect == nullptr) return;
  const Rect area = rect->GetCanvasRect();
  // Half the shorter side is the rim; the floor keeps the division below from dividing by zero.
  const float radius = std::max(std::min(area.Size().x, area.Size().y) * 0.5f, 1e-3f);
  Vec2 offset = (point - area.Center()) / radius;
  // Only offsets past the rim are shortened: in a 200 x 100 area the radius is 50, so a pointer 80
  // to the right gives 1.6, cut to 1, and the knob stops at 50.
  if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
  m_direction = offset;
  if (GameObject* knob = GetGameObject().GetChild(0)) {
    if (auto* knobRect = knob->GetComponent<UiRect>()) knobRect->SetAnchoredPosition(offset * radius);
  }
}

void Joystick::Centre() {
  m_direction = Vec2(0.0f);
  if (GameObject* knob = GetGameObject().GetChild(0)) {
    if (auto* knobRect = knob->GetComponent<UiRect>()) knobRect->SetAnchoredPosition(Vec2(0.0f));
  }
}

}  // namespace platform
