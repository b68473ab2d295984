#pragma once
// Holds the mesh of an object. Meshes are shared: copies of a template draw the same mesh
// until one of them is given a mesh of its own.

#include <memory>

#include "platform/core/component.hpp"
#include "platform/geometry/mesh.hpp"

namespace platform {

class MeshFilter final : public Copyable<MeshFilter> {
 public:
  MeshFilter() = default;
  /// A filter holding `mesh`.
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : m_mesh(std::move(mesh)) {}

  /// The mesh, or null.
  [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
  /// Replaces the mesh (null empties the filter).
  void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> m_mesh;
};

}  // namespace platform
