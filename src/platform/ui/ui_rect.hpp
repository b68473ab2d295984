#pragma once
// Where a UI element sits: anchored to a part of its parent's rectangle, in the canvas's
// reference units. The anchors are fractions of the parent (equal anchors pin a point, spread
// anchors stretch); the pivot is the element's own point that the anchored position places.

#include "platform/core/component.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class Canvas;

class UiRect final : public Copyable<UiRect> {
 public:
  /// Lower-left anchor, fraction of the parent.
  [[nodiscard]] Vec2 GetAnchorMin() const { return m_anchorMin; }
  /// Upper-right anchor, fraction of the parent.
  [[nodiscard]] Vec2 GetAnchorMax() const { return m_anchorMax; }
  /// Sets both anchors.
  void SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  /// The element's own reference point, fraction of its size.
  [[nodiscard]] Vec2 GetPivot() const { return m_pivot; }
  /// Sets the pivot.
  void SetPivot(Vec2 pivot) { m_pivot = pivot; }
  /// Offset of the pivot from the anchors' reference point.
  [[nodiscard]] Vec2 GetAnchoredPosition() const { return m_position; }
  /// Sets that offset.
  void SetAnchoredPosition(Vec2 position) { m_position = position; }
  /// Size beyond the anchors' span (the whole size when the anchors meet).
  [[nodiscard]] Vec2 GetSizeDelta() const { return m_sizeDelta; }
  /// Sets the size beyond the anchors' span.
  void SetSizeDelta(Vec2 size) { m_sizeDelta = size; }

  /// Pins the element by one anchor point: anchors and pivot at `anchor`, at `position`, of `size`.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// Stretches the element over its parent, inset by `inset` on every side.
  void Stretch(float inset = 0.0f);

  /// The rectangle inside `parent`, both in canvas units, scaled about the pivot by the object's
  /// local scale.
  [[nodiscard]] Rect Resolve(const Rect& parent) const;
  /// The rectangle in canvas units (up the tree to the canvas; empty outside any canvas).
  [[nodiscard]] Rect GetCanvasRect() const;
  /// The centre in canvas units.
  [[nodiscard]] Vec2 GetCanvasCenter() const { return GetCanvasRect().Center(); }

 private:
  Vec2 m_anchorMin{0.5f};
  Vec2 m_anchorMax{0.5f};
  Vec2 m_pivot{0.5f};
  Vec2 m_position{0.0f};
  Vec2 m_sizeDelta{100.0f};
};

}  // namespace platform
