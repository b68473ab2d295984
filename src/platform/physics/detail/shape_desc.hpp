#pragma once
// A collider's shape as its component describes it, in the object's local space and units,
// before the object's scale is applied.

#include <vector>

#include "platform/core/math.hpp"

namespace platform::physics_detail {

struct ShapeDesc {
  enum class Kind { kBox, kSphere, kCapsule, kHull };

  Kind kind = Kind::kBox;
  /// Centre of the shape in the object's local space.
  Vec3 center{0.0f};
  /// Box: half of each side.
  Vec3 halfExtents{0.5f};
  /// Sphere and capsule radius.
  float radius = 0.5f;
  /// Capsule: length from end to end, caps included.
  float height = 2.0f;
  /// Capsule: the local axis it lies along (0 = X, 1 = Y, 2 = Z).
  int axis = 1;
  /// Hull: the points it wraps (at least four off one plane), owned by the collider.
  const std::vector<Vec3>* points = nullptr;
};

}  // namespace platform::physics_detail
