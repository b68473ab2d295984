#pragma once
// The player's own view of the level: the camera orbits the city centre (a drag of the mouse's
// second button, or of two fingers), zooms between a near and a far limit (the wheel, or a
// pinch), and goes back to the level's view (Home, or a double tap). The offset rides on top of
// the rig's view, whatever view the rig holds; the camera's shake runs below it, on the camera.

#include <array>

#include "base/controller.hpp"
#include "platform/core/math.hpp"

namespace city {

class CameraOrbit final : public base::Controller<CameraOrbit> {
 public:
  /// The point the camera turns around and zooms toward (the city centre).
  platform::Vec3 _Centre{-50.0f, 0.0f, 0.0f};
  /// Degrees of orbit per pixel of a drag.
  float _DegreesPerPixel = 0.25f;
  /// [min, max] degrees of turn about the vertical, from the level's view.
  std::array<float, 2> _YawLimit{-70.0f, 70.0f};
  /// [min, max] degrees of tilt, from the level's view (positive rises and looks down).
  std::array<float, 2> _PitchLimit{-15.0f, 35.0f};
  /// [near, far] distance to the centre, as a share of the level's view distance.
  std::array<float, 2> _ZoomLimit{0.4f, 1.6f};
  /// Share of the distance kept by one step of the wheel turned away from the player.
  float _ZoomPerStep = 0.9f;
  /// Longest gap between the two taps of a double tap, seconds of the player's time.
  float _DoubleTapSeconds = 0.35f;
  /// Farthest apart the two taps of a double tap may be, pixels.
  float _DoubleTapPixels = 40.0f;

  /// Turns the view by `yaw` and `pitch` degrees, kept within the limits.
  void Orbit(float yaw, float pitch);
  /// Scales the distance to the centre by `factor` (below 1 comes nearer), kept within the limits.
  void Zoom(float factor);
  /// Back to the level's own view.
  void ResetView();
  /// Degrees turned about the vertical.
  [[nodiscard]] float GetYaw() const { return m_yaw; }
  /// Degrees tilted.
  [[nodiscard]] float GetPitch() const { return m_pitch; }
  /// Distance to the centre as a share of the level's view distance.
  [[nodiscard]] float GetZoom() const { return m_zoom; }

 protected:
  void OnUpdate() override;
  void OnHidden() override;

 private:
  /// Reads the mouse and the keys: a drag of the second button orbits, the wheel zooms, Home resets.
  void ReadMouse();
  /// Reads the fingers: two orbit and pinch, a quick second tap resets.
  void ReadFingers();
  /// Places this object so the camera below it sees the rig's view moved by the offset.
  void Apply();

  float m_yaw = 0.0f;
  float m_pitch = 0.0f;
  float m_zoom = 1.0f;
  platform::Vec2 m_lastMouse{0.0f};
  bool m_pinching = false;
  platform::Vec2 m_lastMid{0.0f};
  float m_lastSpread = 0.0f;
  double m_lastTapAt = -1.0;
  platform::Vec2 m_lastTapPosition{0.0f};
};

}  // namespace city
