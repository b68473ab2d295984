#pragma once
// An ambient plane: flies straight across the map, banking now and then. A blast that reaches it,
// or anything it touches, bursts it into its pre-cut pieces, each of which explodes against the
// city; it counts as a plane shot down.
//
// Its shape: the plane object carries the rigid body; child 0 holds the pieces, and the last child
// of child 0 is the whole-plane model.

#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/sequence.hpp"
#include "shell/controller.hpp"

namespace platform {
class GameObject;
class RigidBody;
}  // namespace platform

namespace city {

class PlaneControl final : public shell::Controller<PlaneControl> {
 public:
  /// The whole-plane model (last child of child 0).
  platform::GameObject* _Models = nullptr;
  /// The pieces (the other children of child 0, in order).
  std::vector<platform::GameObject*> _Fragments;
  /// Local position of each piece at set-up.
  std::vector<platform::Vec3> _Pos;
  /// The plane has exploded and is out of service.
  bool _Destroyed = false;
  /// Strength of the launch push, as an acceleration over one physics step.
  float _MoveSpeed = 0.0f;
  /// Radius of each piece's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of each piece's blast and of the piece's own push.
  float _ExplodeForce = 0.0f;
  /// The plane's body.
  platform::RigidBody* _Rig = nullptr;
  /// Degrees of bank used when banking.
  float _AngleLeanLimit = 0.0f;
  /// Degrees of bank aimed at now.
  float _AngleLean = 0.0f;
  /// Degrees per second the plane turns toward the aimed bank.
  float _LeanSpeed = 0.0f;
  /// Seconds between two draws of a new bank.
  float _LeanRate = 1.0f;
  /// Event id that stops the engine sound; -1 while none plays.
  int _IdAudioOff = -1;

  /// Prepares the plane once: finds its pieces and model, and hides it.
  void SetupALL();
  /// Launches the plane from where it was placed, along its right axis.
  void StartMove();
  /// Takes the plane out of the sky and puts it back together, hidden.
  void ResetALL();
  /// Blows the plane up (once until the next reset).
  void Explosion();

  /// Points the designer's body link at the copy's body.
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  void OnUpdate() override;
  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEnter(const platform::Contact& contact) override;

 private:
  /// Draws a new bank every _LeanRate seconds.
  platform::Sequence LeanRate();
  /// A piece's own blast, in a following frame.
  platform::Sequence Explode(platform::GameObject* piece, platform::Vec3 direction);
  void Touched(const platform::Contact& contact);
  /// Stops the engine sound, once.
  void StopEngine();

  /// Local rotation of each piece at set-up, so a reset puts them back square.
  std::vector<platform::Quat> m_rotations;
};

}  // namespace city
