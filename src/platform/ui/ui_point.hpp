#pragma once
// UI elements as points in their canvas: where an element's centre is, and moving it there.

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {

/// The centre of `element`'s rectangle in canvas units; the origin when it has no rectangle.
inline Vec2 UiPointOf(const GameObject& element) {
  const UiRect* rect = element.GetComponent<UiRect>();
  return rect != nullptr ? rect->GetCanvasCenter() : Vec2(0.0f);
}

/// Moves `element` so that its centre lies on the canvas point `point`; nothing without a rectangle.
inline void MoveUiPointTo(GameObject& element, Vec2 point) {
  UiRect* rect = element.GetComponent<UiRect>();
  if (rect == nullptr) return;
  rect->SetAnchoredPosition(rect->GetAnchoredPosition() + (point - rect->GetCanvasCenter()));
}

}  // namespace platform
