#pragma once
// An ambient plane: flies straight across the map, banking now and then. A blast that reaches it,
// or anything it touches, bursts it into its pre-cut pieces, each of which explodes against the
// city; it counts as a plane shot down.

#include "base/controller.hpp"
#include "city/bursting_plane.hpp"

namespace city {

class PlaneControl final : public base::Controller<PlaneControl, BurstingPlane> {
 public:
  /// Strength of the launch push, as an acceleration over one physics step.
  float _MoveSpeed = 0.0f;
  /// Degrees of bank used when banking.
  float _AngleLeanLimit = 0.0f;
  /// Degrees of bank aimed at now.
  float _AngleLean = 0.0f;
  /// Degrees per second the plane turns toward the aimed bank.
  float _LeanSpeed = 0.0f;
  /// Seconds between two draws of a new bank.
  float _LeanRate = 1.0f;

  /// Prepares the plane once: finds its pieces and model, and hides it.
  void SetupALL();
  /// Launches the plane from where it was placed, along its right axis.
  void StartMove();
  /// Takes the plane out of the sky and puts it back together, hidden.
  void ResetALL();
  /// Blows the plane up (once until the next reset).
  void Explosion();

 protected:
  void OnUpdate() override;
  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  /// Draws a new bank every _LeanRate seconds.
  platform::Sequence LeanRate();
  void Touched(const platform::Contact& contact);
};

}  // namespace city
