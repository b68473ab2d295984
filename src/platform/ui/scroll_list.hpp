#pragma once
// A vertical list that scrolls when dragged: its first child is the content, anchored to the
// list's top; what lies outside the list's rectangle is not drawn and not hit.

#include "platform/ui/ui_control.hpp"

namespace platform {

class ScrollList final : public Copyable<ScrollList, UiControl> {
 public:
  /// How far the content is scrolled down from its top, in canvas units.
  [[nodiscard]] float GetScrollOffset() const { return m_offset; }
  /// Scrolls to `offset`, kept between the top and the end of the content.
  void SetScrollOffset(float offset);
  /// The furthest the content can scroll.
  [[nodiscard]] float GetMaxScroll() const;

  /// Starts a drag.
  void PointerDown(Vec2 point) override;
  /// Scrolls with the pointer.
  void PointerDrag(Vec2 point) override;

 private:
  float m_offset = 0.0f;
  float m_dragStartOffset = 0.0f;
  float m_dragStartY = 0.0f;
};

}  // namespace platform
