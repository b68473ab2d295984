#pragma once
// A row of on-screen arrows laid from an origin towards a target in the world's X-Y plane.

#include <vector>

#include "base/controller.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace settings {

class DirectionArrow final : public base::Controller<DirectionArrow> {
 public:
  /// The arrows, in order from the origin.
  std::vector<platform::GameObject*> _Arrow;
  /// The main camera, taken before the first frame.
  platform::Camera* _Camera = nullptr;
  /// Spacing of the arrows, world units.
  float _CreateDistance = 1.0f;

  /// Lays the arrows out from `_origin` towards `_position`.
  void Setup(platform::Vec2 _origin, platform::Vec2 _position);
  /// Hides every arrow.
  void EndSetup();

 protected:
  /// Takes the main camera and hides the arrows.
  void OnStart() override;
};

}  // namespace settings
