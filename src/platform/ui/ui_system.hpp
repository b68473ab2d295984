#pragma once
// Runs the UI: at the start of each frame it lays the canvases out for the picture size and
// routes the primary pointer to the control under it (press, drag, release); a button inside
// a scroll list gives the pointer to the list once it is dragged along the list, so lists of
// buttons scroll instead of clicking. After the 3D scene it paints every canvas in tree order,
// so later children draw on top.

#include <functional>
#include <memory>

#include "platform/core/system.hpp"
#include "platform/render/live_list.hpp"
#include "platform/render/overlay_layer.hpp"
#include "platform/ui/rect.hpp"

namespace platform {

class Canvas;
class Font;
class GameObject;
class Input;
class RenderSystem;
class UiControl;

class UiSystem final : public System, public OverlayLayer {
 public:
  /// How far (canvas units) a held button may move along its scroll list before the list takes the pointer.
  static constexpr float kScrollThreshold = 12.0f;

  /// A UI reading `input` and drawn by `render` (which must outlive it).
  UiSystem(const Input& input, RenderSystem& render);

  /// The font of texts without one of their own.
  void SetDefaultFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
  /// That font; loaded from the system's CJK font (or the built-in face) on first use.
  [[nodiscard]] Font& GetDefaultFont();

  /// Whether the primary pointer is over a UI element that catches it, or a control took its
  /// press or release this frame (a button that hides its panel on release still took the tap).
  [[nodiscard]] bool IsPointerOverUi() const;
  /// Whether the pixel `screen` is over such an element, or claimed by the pointer claim.
  [[nodiscard]] bool IsOverUi(Vec2 screen) const;
  /// Something drawn over every canvas outside the UI tree (the debug overlay) that takes the
  /// pointer at the pixels where `claims` answers true: no control below it is pressed there.
  void SetPointerClaim(std::function<bool(Vec2 screen)> claims) { m_claim = std::move(claims); }
  /// The control a press at the pixel `screen` would reach (the topmost), or null.
  [[nodiscard]] UiControl* GetControlAt(Vec2 screen) const { return ControlOf(HitTest(screen)); }
  /// The control the pointer holds, or null.
  [[nodiscard]] UiControl* GetPressed() const { return m_pressed; }
  /// Drops a control that stops being live from the press in progress.
  void Forget(UiControl& control);

  /// Live canvases (maintained by the canvases).
  [[nodiscard]] LiveList<Canvas>& GetCanvases() { return m_canvases; }

  /// Layout and pointer routing.
  void BeginFrame() override;
  /// Paints every canvas.
  void BuildOverlay(DrawList2D& list, Vec2 pixelSize) override;

 private:
  void Layout(Vec2 pixelSize);
  [[nodiscard]] std::vector<Canvas*> SortedCanvases() const;
  /// The topmost element catching the pointer at `screen`, or null.
  [[nodiscard]] GameObject* HitTest(Vec2 screen) const;
  [[nodiscard]] static UiControl* ControlOf(GameObject* hit);
  [[nodiscard]] static Vec2 ToCanvas(const UiControl& control, Vec2 screen);
  /// Passes the press to the scroll list around the pressed button once the drag at `point` goes far enough.
  void HandOverToScrollList(Vec2 point);

  const Input& m_input;
  RenderSystem& m_render;
  std::shared_ptr<Font> m_font;
  std::function<bool(Vec2)> m_claim;
  UiControl* m_pressed = nullptr;
  /// A control (or the pointer claim) took this frame's press or release.
  bool m_tookPointer = false;
  Vec2 m_pressPoint{0.0f};
  LiveList<Canvas> m_canvases;
};

}  // namespace platform
