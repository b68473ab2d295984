#pragma once
// A rigid body: its object moves under physics, or, kinematic, is moved by game code and pushes
// what it meets. The body is made of the colliders on its object and on the children that have
// no body of their own. Bad values (a mass that is not positive, NaN velocities or forces) are
// refused with one error line and change nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

namespace physics_detail {
class BodyState;
class Simulation;
}  // namespace physics_detail

/// How AddForce treats its vector.
enum class ForceMode : std::uint8_t {
  /// A force (mass x units / s²), spread over the next step: velocity changes by F / mass x step.
  kForce,
  /// An acceleration (units / s²) over the next step, whatever the mass: velocity changes by a x step.
  kAcceleration,
  /// An impulse (mass x units / s), at once: velocity changes by J / mass.
  kImpulse,
  /// A change of velocity (units / s), at once, whatever the mass.
  kVelocityChange,
};

/// World axes along which a body may not move or about which it may not turn; combine with |.
enum class BodyConstraints : std::uint8_t {
  /// Free on every axis.
  kNone = 0,
  /// No moving along X.
  kFreezePositionX = 1 << 0,
  /// No moving along Y.
  kFreezePositionY = 1 << 1,
  /// No moving along Z.
  kFreezePositionZ = 1 << 2,
  /// No turning about X.
  kFreezeRotationX = 1 << 3,
  /// No turning about Y.
  kFreezeRotationY = 1 << 4,
  /// No turning about Z.
  kFreezeRotationZ = 1 << 5,
  /// No moving at all.
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  /// No turning at all.
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  /// Neither.
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// Both sets of frozen axes.
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
  return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
/// The frozen axes the two sets share.
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
  return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

/// What a body is, apart from its motion; copied with templates.
struct RigidBodySettings {
  /// Mass, above zero.
  float mass = 1.0f;
  /// Linear drag: each second, velocity is divided by about (1 + drag).
  float drag = 0.0f;
  /// The same for turning.
  float angularDrag = 0.05f;
  /// Moved by game code only; pushes dynamic bodies, feels no forces.
  bool kinematic = false;
  /// Falls under the physics gravity.
  bool useGravity = true;
  /// Frozen axes.
  BodyConstraints constraints = BodyConstraints::kNone;
};

class RigidBody final : public Copyable<RigidBody> {
 public:
  /// A dynamic body of mass 1 that uses gravity.
  RigidBody();
  /// A body with `settings` (bad values are refused one by one, keeping the defaults).
  explicit RigidBody(const RigidBodySettings& settings);
  /// Copies the settings and the velocity, not the simulation state.
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  /// The body's settings.
  [[nodiscard]] const RigidBodySettings& GetSettings() const { return m_settings; }
  /// Mass.
  [[nodiscard]] float GetMass() const { return m_settings.mass; }
  /// Changes the mass at any time; refused unless positive and finite.
  bool SetMass(float mass);
  /// Linear drag.
  [[nodiscard]] float GetDrag() const { return m_settings.drag; }
  /// Changes the linear drag; refused unless 0 or more and finite.
  bool SetDrag(float drag);
  /// Angular drag.
  [[nodiscard]] float GetAngularDrag() const { return m_settings.angularDrag; }
  /// Changes the angular drag; refused unless 0 or more and finite.
  bool SetAngularDrag(float drag);
  /// Whether game code moves the body.
  [[nodiscard]] bool IsKinematic() const { return m_settings.kinematic; }
  /// Makes the body kinematic (its velocity drops to zero) or dynamic.
  void SetKinematic(bool kinematic);
  /// Whether gravity pulls the body.
  [[nodiscard]] bool UsesGravity() const { return m_settings.useGravity; }
  /// Switches gravity for this body.
  void SetUseGravity(bool useGravity);
  /// The frozen axes.
  [[nodiscard]] BodyConstraints GetConstraints() const { return m_settings.constraints; }
  /// Freezes axes (BodyConstraints::kNone frees them all).
  void SetConstraints(BodyConstraints constraints);

  /// Velocity of the centre of mass, units per second.
  [[nodiscard]] Vec3 GetVelocity() const;
  /// Sets the velocity (frozen axes stay still) and wakes the body; refused when not finite.
  bool SetVelocity(Vec3 velocity);
  /// Angular velocity, radians per second about world axes.
  [[nodiscard]] Vec3 GetAngularVelocity() const;
  /// Sets the angular velocity and wakes the body; refused when not finite.
  bool SetAngularVelocity(Vec3 velocity);
  /// Pushes a dynamic body in physics (see ForceMode) and wakes it; kinematic and hidden bodies
  /// ignore it. Refused when not finite.
  bool AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);

  /// Whether the body takes part in physics and sleeps (resting, simulated no more until woken).
  [[nodiscard]] bool IsSleeping() const;
  /// Puts the body to sleep at once.
  void Sleep();
  /// Wakes the body.
  void WakeUp();

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override;

 private:
  friend class physics_detail::Simulation;

  /// "rigid body on '<object name>'", for error lines.
  [[nodiscard]] std::string Named() const;
  /// Whether the body is in the simulation now.
  [[nodiscard]] bool InPhysics() const;
  void Leave();

  RigidBodySettings m_settings;
  /// The velocities while the body is out of the simulation.
  Vec3 m_velocity{0.0f};
  Vec3 m_angularVelocity{0.0f};
  std::unique_ptr<physics_detail::BodyState> m_state;
};

}  // namespace platform
