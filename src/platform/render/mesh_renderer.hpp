#pragma once
// Draws the mesh of its object's MeshFilter with a material. Switching the component off
// stops the drawing; the shadow switches say whether it casts and receives sun shadows.

#include <memory>

#include "platform/core/component.hpp"
#include "platform/geometry/mesh.hpp"
#include "platform/render/live_list.hpp"
#include "platform/render/material.hpp"

namespace platform {

class MeshFilter;

class MeshRenderer final : public Copyable<MeshRenderer> {
 public:
  MeshRenderer() = default;
  /// A renderer drawing with `material`.
  explicit MeshRenderer(std::shared_ptr<Material> material) : m_material(std::move(material)) {}

  /// The material, or null (drawn in plain white).
  [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
  /// Replaces the material.
  void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
  /// Whether the mesh throws a sun shadow.
  [[nodiscard]] bool GetCastShadows() const { return m_castShadows; }
  /// Switches shadow casting.
  void SetCastShadows(bool cast) { m_castShadows = cast; }
  /// Whether sun shadows fall on the mesh.
  [[nodiscard]] bool GetReceiveShadows() const { return m_receiveShadows; }
  /// Switches shadow receiving.
  void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }

  /// The filter on the same object, or null.
  [[nodiscard]] MeshFilter* GetFilter() const;
  /// The world-space box around the drawn mesh (zero-sized at the object without a mesh).
  [[nodiscard]] Bounds GetBounds() const;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  std::shared_ptr<Material> m_material;
  bool m_castShadows = true;
  bool m_receiveShadows = true;
  LiveSlot m_slot;
};

/// The box around `local` after transforming it by `matrix`.
Bounds TransformBounds(const Bounds& local, const Mat4& matrix);

}  // namespace platform
