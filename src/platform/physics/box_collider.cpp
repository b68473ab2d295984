/*
 * Stores a box's checked size and centre and describes them to physics. Explicit values mark the
 * box as fitted, which keeps OnCreate from replacing them with the mesh's bounds.
 */
#include "platform/physics/box_collider.hpp"

#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/detail/checks.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform {

// A refused argument leaves its member at the default, side 1 or centre 0, yet the box still
// counts as fitted.
BoxCollider::BoxCollider(Vec3 size, Vec3 center) : m_fitted(true) {
  if (physics_detail::CheckNonNegative(size, "size", "box collider")) m_size = size;
  if (physics_detail::CheckFinite(center, "center", "box collider")) m_center = center;
}

bool BoxCollider::SetSize(Vec3 size) {
  if (!physics_detail::CheckNonNegative(size, "size", Named("box collider"))) return false;
  m_size = size;
  m_fitted = true;
  MarkShapeChanged();
  return true;
}

bool BoxCollider::SetCenter(Vec3 center) {
  if (!physics_detail::CheckFinite(center, "center", Named("box collider"))) return false;
  m_center = center;
  m_fitted = true;
  MarkShapeChanged();
  return true;
}

void BoxCollider::OnCreate() {
  if (m_fitted) return;
  // Set before the mesh lookup, so a box that finds no mesh keeps its current size and is not
  // fitted by a later call.
  m_fitted = true;
  const auto* filter = GetGameObject().GetComponent<MeshFilter>();
  if (filter == nullptr || filter->GetMesh() == nullptr) return;
  const Bounds& bounds = filter->GetMesh()->GetBounds();
  m_size = bounds.Size();
  m_center = bounds.center;
}

bool BoxCollider::Describe(physics_detail::ShapeDesc& desc) {
  desc.kind = physics_detail::ShapeDesc::Kind::kBox;
  desc.center = m_center;
  // Half extents run from the centre to a face: a side of 3 gives 1.5.
  desc.halfExtents = m_size * 0.5f;
  return true;
}

}  // namespace platform
