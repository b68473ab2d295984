#pragma once
// A capsule collider: a cylinder with half-sphere caps, lying along one local axis.

#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"

namespace platform {

/// The local axis a capsule lies along.
enum class CapsuleAxis : int {
  /// Lying along local X.
  kX = 0,
  /// Standing along local Y.
  kY = 1,
  /// Lying along local Z.
  kZ = 2,
};

class CapsuleCollider final : public Copyable<CapsuleCollider, Collider> {
 public:
  /// A capsule of radius 0.5 and height 2, standing along Y.
  CapsuleCollider() = default;
  /// A capsule of `radius` and end-to-end `height` along `axis`, centred on `center`.
  CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::kY, Vec3 center = Vec3(0.0f));

  /// Radius of the caps and the cylinder.
  [[nodiscard]] float GetRadius() const { return m_radius; }
  /// Changes the radius; refused unless 0 or more and finite.
  bool SetRadius(float radius);
  /// Length from end to end, caps included (never less than two radii in effect).
  [[nodiscard]] float GetHeight() const { return m_height; }
  /// Changes the height; refused unless 0 or more and finite.
  bool SetHeight(float height);
  /// The axis it lies along.
  [[nodiscard]] CapsuleAxis GetAxis() const { return m_axis; }
  /// Turns it onto another axis.
  void SetAxis(CapsuleAxis axis);
  /// Centre in the object's local space.
  [[nodiscard]] Vec3 GetCenter() const { return m_center; }
  /// Moves the centre; refused unless finite.
  bool SetCenter(Vec3 center);

 private:
  bool Describe(physics_detail::ShapeDesc& desc) override;

  float m_radius = 0.5f;
  float m_height = 2.0f;
  CapsuleAxis m_axis = CapsuleAxis::kY;
  Vec3 m_center{0.0f};
};

}  // namespace platform
