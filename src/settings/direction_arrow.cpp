/*
 * Spreads a row of arrow objects along the line between two world points. OnStart takes the main
 * camera once, and Setup projects evenly spaced points through it to place the arrows; without a
 * camera they all stay hidden. Each Setup decides every arrow's visibility afresh, so no EndSetup
 * is needed between two calls.
 */
#include "settings/direction_arrow.hpp"

#include <cmath>

#include "platform/render/camera.hpp"
#include "platform/ui/ui_point.hpp"

namespace settings {

void DirectionArrow::OnStart() {
  if (platform::Camera* main = platform::Camera::GetMain(GetWorld())) _Camera = main;
  EndSetup();
}

void DirectionArrow::Setup(platform::Vec2 _origin, platform::Vec2 _position) {
  const platform::Vec2 d = _position - _origin;
  const float length = glm::length(d);
  // Coinciding points give a zero direction instead of a division by zero.
  const platform::Vec2 u = length > 0.00001f ? d / length : platform::Vec2(0.0f);
  // A target straight to the right gives 0 + 90 = 90 degrees, one straight up 90 + 90 = 180.
  const float angle = glm::degrees(std::atan2(u.y, u.x)) + 90.0f;
  for (std::size_t i = 0; i < _Arrow.size(); ++i) {
    platform::GameObject* arrow = _Arrow[i];
    if (arrow == nullptr) continue;
    const platform::Vec2 p = _origin + u * _CreateDistance * static_cast<float>(i);
    // Only arrows strictly nearer than the target show: at length 3 and spacing 1, arrows 0 to 2
    // do and arrow 3 does not.
    if (_Camera == nullptr || !(length > glm::length(p - _origin))) {
      arrow->SetActive(false);
      continue;
    }
    const platform::Vec3 screen = _Camera->WorldToScreenPoint({p.x, p.y, 0.0f});
    platform::MoveScreenPointTo(*arrow, platform::Vec2(screen));
    arrow->SetLocalEuler({0.0f, 0.0f, angle});
    arrow->SetActive(true);
  }
}

void DirectionArrow::EndSetup() {
  for (platform::GameObject* arrow : _Arrow) {
    if (arrow != nullptr) arrow->SetActive(false);
  }
}

}  // namespace settings
