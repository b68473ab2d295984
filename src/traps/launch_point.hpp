#pragma once
// Where the traps that fly in from the player's side set out: the camera's anchor (its first
// child, which each map's view places between the player and the city at the tallest roof's
// height), moved by a random offset within the trap's limits.

#include <array>

#include "platform/core/math.hpp"

namespace platform {
class Camera;
class GameObject;
class Random;
}  // namespace platform

namespace traps {

/// The camera's anchor: its first child, or the camera itself when it has none; null without a camera.
[[nodiscard]] platform::GameObject* CameraAnchor(const platform::Camera* camera);

/// `anchor`'s position moved by (x, y, 0), x drawn in `limitX` and then y in `limitY`.
[[nodiscard]] platform::Vec3 DrawLaunchPoint(const platform::GameObject& anchor, const std::array<float, 2>& limitX,
                                             const std::array<float, 2>& limitY, platform::Random& random);

}  // namespace traps
