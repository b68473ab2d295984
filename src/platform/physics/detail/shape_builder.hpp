#pragma once
// Turns a collider's description into a Bullet shape at the object's scale.

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/core/math.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform::physics_detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  /// Volume of the shape, which shares a compound body's mass out among its colliders.
  float volume = 0.0f;
};

/// The shape of `desc` with every local length multiplied by `scale` (positive per axis).
BuiltShape BuildShape(const ShapeDesc& desc, Vec3 scale);

}  // namespace platform::physics_detail
