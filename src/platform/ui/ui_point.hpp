#pragma once
// UI elements as points in their canvas: where an element's centre is, and moving it there; and
// the same in screen pixels, where points of elements of canvases of different scales compare.

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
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

/// The canvas `element` is laid out in (itself when it is one); null outside any.
inline const Canvas* CanvasOf(const GameObject& element) {
  for (const GameObject* o = &element; o != nullptr; o = o->GetParent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

/// Pixels per canvas unit of `element`'s canvas (1 outside any).
inline float CanvasScaleOf(const GameObject& element) {
  const Canvas* canvas = CanvasOf(element);
  return canvas != nullptr ? canvas->GetScale() : 1.0f;
}

/// The centre of `element` in screen pixels.
inline Vec2 ScreenPointOf(const GameObject& element) { return UiPointOf(element) * CanvasScaleOf(element); }

/// Moves `element` so that its centre lies on the screen pixel `pixels`.
inline void MoveScreenPointTo(GameObject& element, Vec2 pixels) {
  MoveUiPointTo(element, pixels / CanvasScaleOf(element));
}

}  // namespace platform
