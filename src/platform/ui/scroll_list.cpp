/*
 * Slides the first child vertically under a drag, with each new offset clamped to the range the
 * content's height allows.
 */
#include "platform/ui/scroll_list.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {

float ScrollList::GetMaxScroll() const {
  const auto* view = GetGameObject().GetComponent<UiRect>();
  const GameObject* content = GetGameObject().GetChild(0);
  const auto* contentRect = content != nullptr ? content->GetComponent<UiRect>() : nullptr;
  if (view == nullptr || contentRect == nullptr) return 0.0f;
  // Content 900 high in a view of 600 scrolls up to 300; content shorter than the view gives 0 and
  // stays put.
  return std::max(0.0f, contentRect->GetCanvasRect().Size().y - view->GetCanvasRect().Size().y);
}

void ScrollList::SetScrollOffset(float offset) {
  m_offset = std::clamp(offset, 0.0f, GetMaxScroll());
  if (GameObject* content = GetGameObject().GetChild(0)) {
    if (auto* rect = content->GetComponent<UiRect>()) {
      // With y up, a larger offset raises the content and shows what is lower down; x is kept.
      rect->SetAnchoredPosition(Vec2(rect->GetAnchoredPosition().x, m_offset));
    }
  }
}

void ScrollList::PointerDown(Vec2 point) {
  UiControl::PointerDown(point);
  m_dragStartOffset = m_offset;
  m_dragStartY = point.y;
}

// Measured from the drag's start, so clamped moves do not add up.
void ScrollList::PointerDrag(Vec2 point) { SetScrollOffset(m_dragStartOffset + (point.y - m_dragStartY)); }

}  // namespace platform
