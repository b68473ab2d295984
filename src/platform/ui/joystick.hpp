#pragma once
// An on-screen stick: its first child is the knob. Held, it reports the direction from its
// centre to the pointer (length up to 1 at its rim); released, zero.

#include "platform/ui/ui_control.hpp"

namespace platform {

class Joystick final : public Copyable<Joystick, UiControl> {
 public:
  /// The stick's direction, each component -1 to 1 and length at most 1; zero when released.
  [[nodiscard]] Vec2 GetDirection() const { return m_direction; }

  /// Starts following the pointer.
  void PointerDown(Vec2 point) override;
  /// Follows the pointer.
  void PointerDrag(Vec2 point) override;
  /// Lets go.
  void PointerUp(Vec2 point, bool inside) override;
  /// Lets go.
  void PointerCancel() override;

 private:
  void Follow(Vec2 point);
  void Centre();

  Vec2 m_direction{0.0f};
};

}  // namespace platform
