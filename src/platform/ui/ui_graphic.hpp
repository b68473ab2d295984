#pragma once
// Something a UI element shows (an image, a text). Graphics marked as pointer targets block
// the pointer: they make "is the pointer over the UI" true and stop taps reaching the city.

#include "platform/core/component.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class DrawList2D;
class Font;

/// What painting needs besides the element's rectangle.
struct UiPaintContext {
  /// Pixels per canvas unit.
  float scale = 1.0f;
  /// Font for text without one of its own.
  Font* font = nullptr;
  /// Multiplies the colour (a pressed button darkens its image).
  Vec4 tint{1.0f};
};

class UiGraphic : public Component {
 public:
  /// Colour, multiplied with any texture.
  [[nodiscard]] Vec4 GetColor() const { return m_color; }
  /// Sets the colour.
  void SetColor(Vec4 color) { m_color = color; }
  /// Whether it catches the pointer.
  [[nodiscard]] bool IsPointerTarget() const { return m_pointerTarget; }
  /// Sets whether it catches the pointer.
  void SetPointerTarget(bool target) { m_pointerTarget = target; }
  /// Appends the graphic for its rectangle `screen`, in pixels.
  virtual void Paint(DrawList2D& list, const Rect& screen, const UiPaintContext& context) = 0;

 protected:
  UiGraphic() = default;
  explicit UiGraphic(bool pointerTarget) : m_pointerTarget(pointerTarget) {}
  UiGraphic(const UiGraphic& other) = default;

 private:
  Vec4 m_color{1.0f};
  bool m_pointerTarget = true;
};

}  // namespace platform
