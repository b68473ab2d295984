#pragma once
// Merges the meshes of an object's children into one mesh on the object itself, drawn by one
// renderer with a chosen material. The work is proportional to the triangles merged, and the
// merged mesh keeps its memory between combines.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/geometry/mesh.hpp"
#include "platform/render/material.hpp"

namespace platform {

class MeshCombiner final : public Copyable<MeshCombiner> {
 public:
  /// Material of the merged mesh's renderer.
  [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
  /// Sets the material (applied to the renderer at the next combine and at once if it exists).
  void SetMaterial(std::shared_ptr<Material> material);
  /// Whether combining switches the children's renderers off.
  [[nodiscard]] bool GetDisableChildRenderers() const { return m_disableChildren; }
  /// Switches the children's renderers off at each combine.
  void SetDisableChildRenderers(bool disable) { m_disableChildren = disable; }
  /// Whether hidden children are merged too.
  [[nodiscard]] bool GetIncludeHidden() const { return m_includeHidden; }
  /// Merges hidden children too.
  void SetIncludeHidden(bool include) { m_includeHidden = include; }
  /// Whether each child's material colour is baked into the merged vertex colours.
  [[nodiscard]] bool GetBakeChildColors() const { return m_bakeColors; }
  /// Bakes each child's material colour into the vertex colours (for children of many colours).
  void SetBakeChildColors(bool bake) { m_bakeColors = bake; }

  /// Merges the children now; returns the number of triangles merged. Adds a MeshFilter and
  /// a MeshRenderer to the object when it has none. A child with a combiner of its own
  /// contributes its merged mesh, not the children below it.
  std::size_t Combine();
  /// Merges the children at the end of this frame, before drawing: however often it is asked
  /// in a frame, the children are merged once.
  void CombineAtFrameEnd() { RequestFrameEnd(); }
  /// How many times the children have been merged.
  [[nodiscard]] std::uint64_t GetCombineCount() const { return m_combines; }
  /// The merged mesh (null before the first combine).
  [[nodiscard]] const std::shared_ptr<Mesh>& GetCombinedMesh() const { return m_mesh; }

  /// A copy merges into a mesh of its own.
  MeshCombiner() = default;
  MeshCombiner(const MeshCombiner& other);

 private:
  void OnFrameEnd() override { Combine(); }

  std::shared_ptr<Material> m_material;
  std::shared_ptr<Mesh> m_mesh;
  bool m_disableChildren = true;
  bool m_includeHidden = false;
  bool m_bakeColors = false;
  std::uint64_t m_combines = 0;
};

}  // namespace platform
