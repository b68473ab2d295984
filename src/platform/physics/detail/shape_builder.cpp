#include "platform/physics/detail/shape_builder.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <numbers>

#include "platform/physics/detail/bullet_math.hpp"

namespace platform::physics_detail {
namespace {

// Sizes below this are raised to it: Bullet's shapes need some thickness.
constexpr float kMinimumSize = 1e-3f;
// Bullet inflates hulls by their margin; a thin one keeps them close to the mesh.
constexpr float kHullMargin = 0.01f;

BuiltShape Box(const ShapeDesc& desc, Vec3 scale) {
  const Vec3 half = glm::max(desc.halfExtents * scale, Vec3(kMinimumSize));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin lies inside a box's extents; it must not exceed its thinnest side.
  box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z})));
  return {std::move(box), 8.0f * half.x * half.y * half.z};
}

BuiltShape Sphere(const ShapeDesc& desc, Vec3 scale) {
  const float radius = std::max(desc.radius * std::max({scale.x, scale.y, scale.z}), kMinimumSize);
  return {std::make_unique<btSphereShape>(radius), 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius};
}

BuiltShape Capsule(const ShapeDesc& desc, Vec3 scale) {
  const int axis = std::clamp(desc.axis, 0, 2);
  const float along = scale[axis];
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::max(desc.radius * across, kMinimumSize);
  const float cylinder = std::max(desc.height * along - 2.0f * radius, 0.0f);
  std::unique_ptr<btCapsuleShape> capsule;
  if (axis == 0) {
    capsule = std::make_unique<btCapsuleShapeX>(radius, cylinder);
  } else if (axis == 1) {
    capsule = std::make_unique<btCapsuleShape>(radius, cylinder);
  } else {
    capsule = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  }
  const float pi = std::numbers::pi_v<float>;
  return {std::move(capsule), pi * radius * radius * cylinder + 4.0f / 3.0f * pi * radius * radius * radius};
}

BuiltShape Hull(const ShapeDesc& desc, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  Vec3 lo(0.0f);
  Vec3 hi(0.0f);
  bool first = true;
  for (const Vec3& p : *desc.points) {
    const Vec3 q = (p - desc.center) * scale;
    hull->addPoint(ToBt(q), false);
    lo = first ? q : glm::min(lo, q);
    hi = first ? q : glm::max(hi, q);
    first = false;
  }
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();  // keeps only the points on the hull
  hull->setMargin(kHullMargin);
  // Mass only needs sharing out among colliders: the box around the hull is close enough.
  const Vec3 size = hi - lo;
  return {std::move(hull), size.x * size.y * size.z};
}

}  // namespace

BuiltShape BuildShape(const ShapeDesc& desc, Vec3 scale) {
  switch (desc.kind) {
    case ShapeDesc::Kind::kBox:
      return Box(desc, scale);
    case ShapeDesc::Kind::kSphere:
      return Sphere(desc, scale);
    case ShapeDesc::Kind::kCapsule:
      return Capsule(desc, scale);
    case ShapeDesc::Kind::kHull:
      return Hull(desc, scale);
  }
  return {};
}

}  // namespace platform::physics_detail
