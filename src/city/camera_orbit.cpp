/*
 * Keeps a yaw, pitch and zoom offset from the rig's view and places this object by it. Mouse and
 * finger input change the offset through Orbit, Zoom and ResetView, and Apply turns it into a
 * pose. Each pose is worked out afresh from the rig, so no error builds up in the transform and a
 * moved rig is followed on the next update.
 */
#include "city/camera_orbit.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"

namespace city {

void CameraOrbit::Orbit(float yaw, float pitch) {
  m_yaw = std::clamp(m_yaw + yaw, _YawLimit[0], _YawLimit[1]);
  m_pitch = std::clamp(m_pitch + pitch, _PitchLimit[0], _PitchLimit[1]);
  Apply();
}

void CameraOrbit::Zoom(float factor) {
  // A factor of zero or less (or not a number) is no zoom a hand can make: nothing changes.
  if (!(factor > 0.0f)) return;
  m_zoom = std::clamp(m_zoom * factor, _ZoomLimit[0], _ZoomLimit[1]);
  Apply();
}

void CameraOrbit::ResetView() {
  m_yaw = m_pitch = 0.0f;
  m_zoom = 1.0f;
  Apply();
}

void CameraOrbit::OnUpdate() {
  ReadMouse();
  ReadFingers();
  Apply();
}

void CameraOrbit::OnHidden() { m_pinching = false; }

void CameraOrbit::ReadMouse() {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr) return;
  if (input->GetKeyDown(platform::Key::kHome)) ResetView();
  // Steps multiply: at 0.9 per step, two steps away give 0.81 and one step back about 1.11.
  if (input->GetWheel() != 0.0f) Zoom(std::pow(_ZoomPerStep, input->GetWheel()));
  const platform::Vec2 at = input->GetPointerPosition();
  // The frame of the press is skipped, since its movement came before the drag began.
  if (input->GetSecondaryHeld() && !input->GetSecondaryDown()) {
    const platform::Vec2 moved = at - m_lastMouse;
    // Dragging right turns the city right to left; dragging up lowers the camera.
    Orbit(moved.x * _DegreesPerPixel, -moved.y * _DegreesPerPixel);
  }
  m_lastMouse = at;
}

void CameraOrbit::ReadFingers() {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr) return;
  if (input->GetTouchCount() >= 2) {
    const platform::Vec2 a = input->GetTouch(0).position;
    const platform::Vec2 b = input->GetTouch(1).position;
    const platform::Vec2 mid = 0.5f * (a + b);
    const float spread = glm::length(a - b);
    // The first frame with two fingers only records their midpoint and spread, as there is nothing
    // yet to compare them with.
    if (m_pinching) {
      const platform::Vec2 moved = mid - m_lastMid;
      Orbit(moved.x * _DegreesPerPixel, -moved.y * _DegreesPerPixel);
      // Fingers spread apart bring the city nearer.
      if (m_lastSpread > 0.0f && spread > 0.0f) Zoom(m_lastSpread / spread);
    }
    m_pinching = true;
    m_lastMid = mid;
    m_lastSpread = spread;
    return;
  }
  m_pinching = false;
  if (input->GetTouchCount() != 1 || input->GetTouch(0).phase != platform::Touch::Phase::kBegan) return;
  const double now = GetWorld().GetClock().GetUnscaledTime();
  const platform::Vec2 at = input->GetTouch(0).position;
  if (m_lastTapAt >= 0.0 && now - m_lastTapAt <= _DoubleTapSeconds && glm::length(at - m_lastTapPosition) <= _DoubleTapPixels) {
    ResetView();
    // Forgetting the time makes a third quick tap start a new pair instead of resetting again.
    m_lastTapAt = -1.0;
  } else {
    m_lastTapAt = now;
    m_lastTapPosition = at;
  }
}

void CameraOrbit::Apply() {
  platform::GameObject& self = GetGameObject();
  const platform::GameObject* rig = self.GetParent();
  if (rig == nullptr) return;
  // The right-hand factor acts first: the tilt about the rig's right axis, then the turn about the
  // vertical.
  const platform::Quat turn = platform::AngleAxis(m_yaw, platform::axis::kUp) * platform::AngleAxis(m_pitch, rig->GetRight());
  self.SetPositionAndRotation(_Centre + turn * (rig->GetPosition() - _Centre) * m_zoom, turn * rig->GetRotation());
}

}  // namespace city
