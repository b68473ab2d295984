#pragma once
// A convex collider: the hull of a mesh's points. Unless given a mesh, it takes its object's mesh
// when it is first created. Changing the mesh in place (Mesh::MarkChanged) or giving another one
// rebuilds the hull before the next step. A mesh with fewer than four points off one plane makes
// no hull: it is refused with one error line and the collider stays out of physics until its mesh
// changes.

#include <cstdint>
#include <memory>

#include "platform/geometry/mesh.hpp"
#include "platform/physics/collider.hpp"

namespace platform {

class MeshCollider final : public Copyable<MeshCollider, Collider> {
 public:
  /// A hull of the object's mesh, taken when the collider is first created.
  MeshCollider() = default;
  /// A hull of `mesh` (shared, not copied).
  explicit MeshCollider(std::shared_ptr<Mesh> mesh);

  /// The mesh the hull wraps, or null.
  [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
  /// Wraps another mesh (null takes the collider out of physics).
  void SetMesh(std::shared_ptr<Mesh> mesh);

 protected:
  void OnCreate() override;

 private:
  bool Describe(physics_detail::ShapeDesc& desc) override;
  [[nodiscard]] bool FollowsMesh() const override { return true; }
  [[nodiscard]] bool IsShapeOutdated() const override;

  std::shared_ptr<Mesh> m_mesh;
  bool m_meshGiven = false;
  // What the last description was made from, so that a change in place is noticed.
  const Mesh* m_describedMesh = nullptr;
  std::uint64_t m_describedVersion = 0;
};

}  // namespace platform
