#pragma once
// A UI element the pointer works: it is pressed where the pointer goes down over it (or over
// a graphic below it in the tree), follows the pointer while held, and is released on lift.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

class UiControl : public Component {
 public:
  /// Whether it reacts to the pointer now.
  [[nodiscard]] bool IsInteractable() const { return m_interactable; }
  /// Switches reacting on or off.
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  /// Whether the pointer holds it now.
  [[nodiscard]] bool IsPressed() const { return m_pressed; }

  /// The pointer went down on it, at `point` in canvas units.
  virtual void PointerDown(Vec2 point);
  /// The held pointer is now at `point`.
  virtual void PointerDrag(Vec2 /*point*/) {}
  /// The pointer went up at `point`; `inside` says whether that is still over the element.
  virtual void PointerUp(Vec2 point, bool inside);
  /// The press ended without a release (the element was hidden, or another took over).
  virtual void PointerCancel();

 protected:
  UiControl() = default;
  UiControl(const UiControl& other) : Component(other), m_interactable(other.m_interactable) {}
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  bool m_interactable = true;
  bool m_pressed = false;
};

}  // namespace platform
