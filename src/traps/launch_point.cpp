/*
 * Picks the object that stands for the player's side and offsets its position at random.
 */
#include "traps/launch_point.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/render/camera.hpp"

namespace traps {

platform::GameObject* CameraAnchor(const platform::Camera* camera) {
  if (camera == nullptr) return nullptr;
  platform::GameObject& object = camera->GetGameObject();
  return object.GetChildCount() > 0 ? object.GetChild(0) : &object;
}

platform::Vec3 DrawLaunchPoint(const platform::GameObject& anchor, const std::array<float, 2>& limitX,
                               const std::array<float, 2>& limitY, platform::Random& random) {
  // Separate statements fix the draw order. With an anchor at (0, 50, -80), draws of 4 and -3 give
  // (4, 47, -80).
  const float x = random.Range(limitX[0], limitX[1]);
  const float y = random.Range(limitY[0], limitY[1]);
  return anchor.GetPosition() + platform::Vec3(x, y, 0.0f);
}

}  // namespace traps
