#pragma once
// A half-line in world space, as cast from the camera through a screen point.

#include "platform/core/math.hpp"

namespace platform {

struct Ray {
  /// Where the ray starts.
  Vec3 origin{0.0f};
  /// Unit direction.
  Vec3 direction = axis::kForward;

  /// The point `distance` along the ray.
  [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
