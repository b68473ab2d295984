/*
 * Positions children by a running offset from the top edge.
 */
#include "platform/ui/vertical_layout.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {

void VerticalLayout::Arrange() {
  GameObject& self = GetGameObject();
  float y = padding;
  for (std::size_t i = 0; i < self.GetChildCount(); ++i) {
    GameObject* child = self.GetChild(i);
    UiRect* rect = child->GetComponent<UiRect>();
    if (rect == nullptr || !child->IsActiveSelf()) continue;
    const float height = rect->GetSizeDelta().y;
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -y});
    y += height + spacing;
  }
  if (UiRect* own = self.GetComponent<UiRect>()) {
    // Takes off the gap added after the last child: with spacing and padding 8 and heights 40 and
    // 60, y runs 8, 56, 124, and the height becomes 124.
    own->SetSizeDelta({own->GetSizeDelta().x, y - spacing + padding});
  }
}

}  // namespace platform
