#pragma once
// Mesh data on the CPU side: what renderers draw, colliders wrap and combiners merge.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

/// An axis-aligned box given by its centre and half-size.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  /// Smallest corner.
  [[nodiscard]] Vec3 Min() const { return center - extents; }
  /// Largest corner.
  [[nodiscard]] Vec3 Max() const { return center + extents; }
  /// Full size along each axis.
  [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }
  /// The box spanning two corners.
  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  /// Grows the box to hold `point`.
  void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
  /// Grows the box to hold `other`.
  void Encapsulate(const Bounds& other) { *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
  /// Whether `point` lies inside or on the box.
  [[nodiscard]] bool Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
  }
};

/// Triangles with per-vertex attributes. Positions are in the owning object's local space.
class Mesh {
 public:
  /// Vertex positions.
  std::vector<Vec3> positions;
  /// Vertex normals: empty, or one per position.
  std::vector<Vec3> normals;
  /// Texture coordinates: empty, or one per position.
  std::vector<Vec2> uvs;
  /// Vertex colours: empty, or one per position.
  std::vector<Vec4> colors;
  /// Three indices per triangle.
  std::vector<std::uint32_t> indices;

  /// The box around all positions, as of the last RecalculateBounds.
  [[nodiscard]] const Bounds& GetBounds() const { return m_bounds; }
  /// Recomputes the bounds from the positions (zero-sized at the origin when empty).
  void RecalculateBounds();
  /// Computes smooth normals from the triangles.
  void RecalculateNormals();
  /// Number of triangles.
  [[nodiscard]] std::size_t GetTriangleCount() const { return indices.size() / 3; }
  /// Bumped by MarkChanged; renderers and colliders rebuild what they made from an older version.
  [[nodiscard]] std::uint64_t GetVersion() const { return m_version; }
  /// Tells users of the mesh that its data changed (also recomputes the bounds).
  void MarkChanged();
  /// Empties the mesh.
  void Clear();

 private:
  Bounds m_bounds;
  std::uint64_t m_version = 1;
};

}  // namespace platform
