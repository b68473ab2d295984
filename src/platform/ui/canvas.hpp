#pragma once
// The root of a UI tree. Its children are laid out in a reference resolution that is scaled
// to the picture: by width, by height, in between, or so that the whole of it fits.

#include "platform/core/component.hpp"
#include "platform/render/live_list.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class Canvas final : public Copyable<Canvas> {
 public:
  Canvas() = default;
  /// A canvas laid out in `referenceSize` units.
  explicit Canvas(Vec2 referenceSize) : m_reference(referenceSize) {}

  /// The size the layout is written for.
  [[nodiscard]] Vec2 GetReferenceSize() const { return m_reference; }
  /// Sets that size.
  void SetReferenceSize(Vec2 size) { m_reference = glm::max(size, Vec2(1.0f)); }
  /// 0 scales by width, 1 by height, in between blends.
  [[nodiscard]] float GetMatch() const { return m_match; }
  /// Sets the width/height blend.
  void SetMatch(float match) { m_match = Clamp01(match); }
  /// Whether the whole reference rectangle fits inside the picture at every aspect (the smaller
  /// of the width and height scales), in place of the blend.
  [[nodiscard]] bool GetFitsWhole() const { return m_fitsWhole; }
  /// Sets whether it fits whole.
  void SetFitsWhole(bool fits) { m_fitsWhole = fits; }
  /// Canvases with a higher order draw on top.
  [[nodiscard]] int GetSortOrder() const { return m_sortOrder; }
  /// Sets the drawing order.
  void SetSortOrder(int order) { m_sortOrder = order; }

  /// The picture size in pixels (kept up to date by the UI system).
  [[nodiscard]] Vec2 GetScreenSize() const { return m_screen; }
  /// Sets the picture size.
  void SetScreenSize(Vec2 pixels) { m_screen = glm::max(pixels, Vec2(1.0f)); }
  /// Pixels per canvas unit.
  [[nodiscard]] float GetScale() const;
  /// The canvas's own rectangle in canvas units.
  [[nodiscard]] Rect GetRect() const { return {Vec2(0.0f), m_screen / GetScale()}; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  Vec2 m_reference{1920.0f, 1080.0f};
  float m_match = 0.5f;
  bool m_fitsWhole = false;
  int m_sortOrder = 0;
  Vec2 m_screen{1280.0f, 720.0f};
  LiveSlot m_slot;
};

}  // namespace platform
