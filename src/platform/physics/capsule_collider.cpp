/*
 * Keeps a capsule's dimensions, axis and centre, and copies them into the description physics
 * builds a shape from. Accepted changes mark the shape as changed; refused ones leave both values
 * and shape alone.
 */
#include "platform/physics/capsule_collider.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/detail/checks.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform {

// Each argument is judged alone: a negative radius is logged and stays 0.5, while a valid height
// beside it is still taken.
CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleAxis axis, Vec3 center) : m_axis(axis) {
  if (physics_detail::CheckNonNegative(radius, "radius", "capsule collider")) m_radius = radius;
  if (physics_detail::CheckNonNegative(height, "height", "capsule collider")) m_height = height;
  if (physics_detail::CheckFinite(center, "center", "capsule collider")) m_center = center;
}

bool CapsuleCollider::SetRadius(float radius) {
  if (!physics_detail::CheckNonNegative(radius, "radius", Named("capsule collider"))) {
    return false;
  }
  m_radius = radius;
  MarkShapeChanged();
  return true;
}

bool CapsuleCollider::SetHeight(float height) {
  if (!physics_detail::CheckNonNegative(height, "height", Named("capsule collider"))) {
    return false;
  }
  m_height = height;
  MarkShapeChanged();
  return true;
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
  m_axis = axis;
  MarkShapeChanged();
}

bool CapsuleCollider::SetCenter(Vec3 center) {
  if (!physics_detail::CheckFinite(center, "center", Named("capsule collider"))) {
    return false;
  }
  m_center = center;
  MarkShapeChanged();
  return true;
}

bool CapsuleCollider::Describe(physics_detail::ShapeDesc& desc) {
  desc.kind = physics_detail::ShapeDesc::Kind::kCapsule;
  desc.center = m_center;
  desc.radius = m_radius;
  // Passed on as set, without a clamp: radius 0.5 with height 0.2 arrives here as exactly those
  // numbers.
  desc.height = m_height;
  // The enum's values serve as the axis index, X 0, Y 1 and Z 2, so renumbering them would turn
  // capsules.
  desc.axis = static_cast<int>(m_axis);
  return true;
}

}  // namespace platform
