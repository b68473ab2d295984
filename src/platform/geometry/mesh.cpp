/*
 * Derives a mesh's bounds and normals from its public arrays. Code that edits the arrays calls
 * MarkChanged afterwards, which refreshes the bounds and bumps the version but leaves the normals
 * alone.
 */
#include "platform/geometry/mesh.hpp"

namespace platform {

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    m_bounds = {};
    return;
  }
  // Starting from a real vertex, not zero, keeps the origin out of the box.
  Vec3 lo = positions.front();
  Vec3 hi = lo;
  for (const Vec3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  m_bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0.0f));
  // An incomplete last triangle is ignored: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Area-weighted: big triangles count more, as they should.
    const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = Normalize(n);
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  ++m_version;
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  MarkChanged();
}

}  // namespace platform
