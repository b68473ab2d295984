/*
 * Keeps a sphere's radius and centre, each checked before it is stored, and hands both to physics
 * as a shape description. The constructor checks its arguments separately, so a refused one leaves
 * that member at its default while the other still counts.
 */
#include "platform/physics/sphere_collider.hpp"

#include "platform/core/game_object.hpp"
#include "platform/physics/detail/checks.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform {

SphereCollider::SphereCollider(float radius, Vec3 center) {
  if (physics_detail::CheckNonNegative(radius, "radius", "sphere collider")) m_radius = radius;
  if (physics_detail::CheckFinite(center, "center", "sphere collider")) m_center = center;
}

bool SphereCollider::SetRadius(float radius) {
  if (!physics_detail::CheckNonNegative(radius, "radius", Named("sphere collider"))) {
    return false;
  }
  // Stored before the mark; a refused radius gets neither.
  m_radius = radius;
  MarkShapeChanged();
  return true;
}

bool SphereCollider::SetCenter(Vec3 center) {
  if (!physics_detail::CheckFinite(center, "center", Named("sphere collider"))) {
    return false;
  }
  m_center = center;
  MarkShapeChanged();
  return true;
}

// Passes on local values; no scale is applied here.
bool SphereCollider::Describe(physics_detail::ShapeDesc& desc) {
  desc.kind = physics_detail::ShapeDesc::Kind::kSphere;
  desc.center = m_center;
  desc.radius = m_radius;
  return true;
}

}  // namespace platform
