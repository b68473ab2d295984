#pragma once
// A box collider. Unless given a size, it takes the bounds of its object's mesh when it is first
// created (a unit box at the origin when the object has no mesh).

#include "platform/core/math.hpp"
#include "platform/physics/collider.hpp"

namespace platform {

class BoxCollider final : public Copyable<BoxCollider, Collider> {
 public:
  /// A box fitted to the object's mesh when it is first created.
  BoxCollider() = default;
  /// A box of `size` centred on `center`, in the object's local units.
  explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0.0f));

  /// Length of each side.
  [[nodiscard]] Vec3 GetSize() const { return m_size; }
  /// Changes the size; refused unless every side is 0 or more and finite.
  bool SetSize(Vec3 size);
  /// Centre in the object's local space.
  [[nodiscard]] Vec3 GetCenter() const { return m_center; }
  /// Moves the centre; refused unless finite.
  bool SetCenter(Vec3 center);

 protected:
  void OnCreate() override;

 private:
  bool Describe(physics_detail::ShapeDesc& desc) override;

  Vec3 m_size{1.0f};
  Vec3 m_center{0.0f};
  bool m_fitted = false;  // set explicitly, or already fitted to the mesh
};

}  // namespace platform
