#include "platform/ui/ui_rect.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

void UiRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  m_anchorMin = m_anchorMax = m_pivot = anchor;
  m_position = position;
  m_sizeDelta = size;
}

void UiRect::Stretch(float inset) {
  m_anchorMin = Vec2(0.0f);
  m_anchorMax = Vec2(1.0f);
  m_pivot = Vec2(0.5f);
  m_position = Vec2(0.0f);
  m_sizeDelta = Vec2(-2.0f * inset);
}

Rect UiRect::Resolve(const Rect& parent) const {
  const Vec2 lo = parent.min + m_anchorMin * parent.Size();
  const Vec2 hi = parent.min + m_anchorMax * parent.Size();
  // The object's scale shrinks or grows the element about its pivot (how UI animations pop and wipe).
  const Vec2 size = (hi - lo + m_sizeDelta) * Vec2(GetGameObject().GetLocalScale());
  const Vec2 pivotAt = glm::mix(lo, hi, m_pivot) + m_position;
  const Vec2 min = pivotAt - size * m_pivot;
  return {min, min + size};
}

Rect UiRect::GetCanvasRect() const {
  // The chain of rectangles from the canvas down to this element.
  std::vector<const UiRect*> chain{this};
  const Canvas* canvas = nullptr;
  for (const GameObject* o = GetGameObject().GetParent(); o != nullptr && canvas == nullptr; o = o->GetParent()) {
    canvas = o->GetComponent<Canvas>();
    if (canvas == nullptr) {
      if (const auto* rect = o->GetComponent<UiRect>()) chain.push_back(rect);
    }
  }
  if (canvas == nullptr) canvas = GetGameObject().GetComponent<Canvas>();
  if (canvas == nullptr) return {};
  Rect rect = canvas->GetRect();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) rect = (*it)->Resolve(rect);
  return rect;
}

}  // namespace platform
