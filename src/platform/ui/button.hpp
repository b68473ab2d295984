#pragma once
// A button: pressing it darkens its image; releasing the pointer over it clicks it.

#include "platform/core/event.hpp"
#include "platform/ui/ui_control.hpp"

namespace platform {

class Button final : public Copyable<Button, UiControl> {
 public:
  /// Runs once per click: the pointer went down and came up again over the button.
  Event<> onClick;

  /// Multiplies the image's colour while pressed.
  [[nodiscard]] Vec4 GetPressedTint() const { return m_pressedTint; }
  /// Sets the pressed look.
  void SetPressedTint(Vec4 tint) { m_pressedTint = tint; }
  /// The tint to draw with now.
  [[nodiscard]] Vec4 GetCurrentTint() const;

  /// Clicks when released inside.
  void PointerUp(Vec2 point, bool inside) override;

 private:
  Vec4 m_pressedTint{0.7f, 0.7f, 0.7f, 1.0f};
};

}  // namespace platform
