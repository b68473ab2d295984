/*
 * Keeps the render system's list of renderers in step with those shown, and derives a renderer's
 * world box from the mesh in the filter beside it.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

MeshFilter* MeshRenderer::GetFilter() const { return GetGameObject().GetComponent<MeshFilter>(); }

Bounds MeshRenderer::GetBounds() const {
  const MeshFilter* filter = GetFilter();
  const Mat4& matrix = GetGameObject().GetLocalToWorld();
  // Column 3 of the matrix is its translation, the object's world position.
  if (filter == nullptr || filter->GetMesh() == nullptr) return Bounds{Vec3(matrix[3]), Vec3(0.0f)};
  return TransformBounds(filter->GetMesh()->GetBounds(), matrix);
}

Bounds TransformBounds(const Bounds& local, const Mat4& matrix) {
  // The extents of a transformed box are the absolute matrix applied to the extents.
  const glm::mat3 linear(matrix);
  // Extents must not turn negative: a quarter turn about z takes (2, 1, 1) to (-1, 2, 1) with the
  // plain matrix, but to (1, 2, 1) with the absolute one.
  const glm::mat3 absolute(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
  return Bounds{Vec3(matrix * Vec4(local.center, 1.0f)), absolute * local.extents};
}

void MeshRenderer::OnShown() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetRenderers().Add(*this, m_slot);
}

void MeshRenderer::OnHidden() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetRenderers().Remove(m_slot);
}

}  // namespace platform
