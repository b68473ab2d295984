#pragma once
// A car of the street: drives back and forth along it, turning back short of the car ahead,
// and, when a physical body hits it, explodes a moment later and is gone for the rest of the run.

#include <vector>

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace city {

class CarControl final : public platform::Copyable<CarControl, platform::Behaviour> {
 public:
  /// The wheels, turned about their own forward axes while driving.
  std::vector<platform::GameObject*> _Wheels;
  /// Radius of the car's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of the car's blast.
  float _ExplodeForce = 0.0f;
  /// World units per frame along the car's right axis.
  float _MoveSpeed = 0.0f;
  /// Degrees per frame the wheels turn.
  float _RotateSpeed = 0.0f;
  /// Whether the car drives.
  bool _Moving = false;

  /// Lets the car drive again.
  void ResetALL();

  /// Points the wheel links at the copy's wheels.
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Puts the car at a random place on the street, facing either way.
  void OnCreate() override;
  void OnUpdate() override;
  void OnContact(const platform::Contact& contact) override;

 private:
  /// Whether another car of the street lies ahead, closer than the gap a car keeps.
  [[nodiscard]] bool IsBlocked() const;
  /// Waits a moment after the hit, then blows the car up and hides it.
  platform::Sequence DelayExplode();
};

}  // namespace city
