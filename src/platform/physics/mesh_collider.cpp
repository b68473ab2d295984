#include "platform/physics/mesh_collider.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/log/log.hpp"
#include "platform/physics/detail/shape_desc.hpp"

namespace platform {
namespace {

// Whether the points hold four that do not lie in one plane (a hull needs a volume): the
// farthest point from the first, the farthest from that line, the farthest from that plane.
bool SpansVolume(const std::vector<Vec3>& points, const Bounds& bounds) {
  if (points.size() < 4) return false;
  const float tolerance = std::max(1e-4f * glm::length(bounds.Size()), 1e-6f);
  const Vec3 a = points.front();
  const auto farthest = [&points](auto distance) {
    return *std::max_element(points.begin(), points.end(),
                             [&distance](Vec3 p, Vec3 q) { return distance(p) < distance(q); });
  };
  const Vec3 b = farthest([a](Vec3 p) { return glm::length(p - a); });
  if (glm::length(b - a) <= tolerance) return false;
  const Vec3 line = glm::normalize(b - a);
  const auto offLine = [a, line](Vec3 p) { return glm::length(glm::cross(p - a, line)); };
  const Vec3 c = farthest(offLine);
  if (offLine(c) <= tolerance) return false;
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const auto offPlane = [a, normal](Vec3 p) { return std::abs(glm::dot(p - a, normal)); };
  return offPlane(farthest(offPlane)) > tolerance;
}

}  // namespace

MeshCollider::MeshCollider(std::shared_ptr<Mesh> mesh) : m_mesh(std::move(mesh)), m_meshGiven(true) {}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
  m_mesh = std::move(mesh);
  m_meshGiven = true;
  MarkShapeChanged();
}

void MeshCollider::OnCreate() {
  if (m_meshGiven) return;
  m_meshGiven = true;
  if (const auto* filter = GetGameObject().GetComponent<MeshFilter>()) m_mesh = filter->GetMesh();
}

bool MeshCollider::IsShapeOutdated() const {
  return m_mesh.get() != m_describedMesh || (m_mesh != nullptr && m_mesh->GetVersion() != m_describedVersion);
}

bool MeshCollider::Describe(physics_detail::ShapeDesc& desc) {
  // Remembered even when refused, so that the error comes once per change of the mesh.
  m_describedMesh = m_mesh.get();
  m_describedVersion = m_mesh != nullptr ? m_mesh->GetVersion() : 0;
  if (m_mesh == nullptr) return false;  // nothing to wrap: quietly out of physics
  if (!SpansVolume(m_mesh->positions, m_mesh->GetBounds())) {
    Log::Error(Named("mesh collider") + ": its mesh has fewer than 4 points off one plane (" +
               std::to_string(m_mesh->positions.size()) + " points); no hull is made");
    return false;
  }
  desc.kind = physics_detail::ShapeDesc::Kind::kHull;
  desc.center = m_mesh->GetBounds().center;
  desc.points = &m_mesh->positions;
  return true;
}

}  // namespace platform
