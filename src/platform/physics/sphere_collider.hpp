#pragma once
// A sphere collider; a non-uniform scale stretches it by its largest axis.

#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"

namespace platform {

class SphereCollider final : public Copyable<SphereCollider, Collider> {
 public:
  /// A sphere of radius 0.5 at the object's origin.
  SphereCollider() = default;
  /// A sphere of `radius` centred on `center`, in the object's local units.
  explicit SphereCollider(float radius, Vec3 center = Vec3(0.0f));

  /// Radius.
  [[nodiscard]] float GetRadius() const { return m_radius; }
  /// Changes the radius; refused unless 0 or more and finite.
  bool SetRadius(float radius);
  /// Centre in the object's local space.
  [[nodiscard]] Vec3 GetCenter() const { return m_center; }
  /// Moves the centre; refused unless finite.
  bool SetCenter(Vec3 center);

 private:
  bool Describe(physics_detail::ShapeDesc& desc) override;

  float m_radius = 0.5f;
  Vec3 m_center{0.0f};
};

}  // namespace platform
