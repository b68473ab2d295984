#pragma once
// Base of the shapes that give objects a physical form. A collider on an object that has a rigid
// body, or below one without a body of its own in between, is part of that body; elsewhere it is
// static. A trigger reports what enters it and pushes nothing. Switching the component off, or
// hiding its object, takes it out of physics and queries.

#include <memory>
#include <string>

#include "platform/core/component.hpp"

namespace platform {

namespace physics_detail {
class ColliderState;
class Simulation;
struct ShapeDesc;
}  // namespace physics_detail

class Collider : public Component {
 public:
  ~Collider() override;

  /// Whether the collider only reports entries and pushes nothing.
  [[nodiscard]] bool IsTrigger() const { return m_trigger; }
  /// Makes the collider a trigger or solid.
  void SetTrigger(bool trigger);

 protected:
  Collider();
  /// Copies the settings, not the simulation state.
  Collider(const Collider& other);

  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override;

  /// For the shape setters of derived colliders: physics rebuilds the shape before it next looks.
  void MarkShapeChanged();
  /// "<kind> on '<object name>'", for error lines.
  [[nodiscard]] std::string Named(const char* kind) const;

 private:
  friend class physics_detail::Simulation;

  /// The shape in the object's local space; false (with one error line) when none can be made.
  virtual bool Describe(physics_detail::ShapeDesc& desc) = 0;
  /// True when the shape follows data that may change in place (a mesh), checked every step.
  [[nodiscard]] virtual bool FollowsMesh() const { return false; }
  /// With FollowsMesh: whether that data changed since the shape was last described.
  [[nodiscard]] virtual bool IsShapeOutdated() const { return false; }
  void Leave();

  bool m_trigger = false;
  std::unique_ptr<physics_detail::ColliderState> m_state;
};

}  // namespace platform
