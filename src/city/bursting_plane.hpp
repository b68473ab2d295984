#pragma once
// What the ambient planes and the trap planes share: a plane that bursts into its pre-cut
// pieces, each of which then explodes against the city, and that is put back together later.
//
// Its shape: the plane object carries the rigid body; child 0 holds the pieces, and the last child
// of child 0 is the whole-plane model.

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
class RigidBody;
}  // namespace platform

namespace city {

class BurstingPlane : public platform::Behaviour {
 public:
  /// The whole-plane model (last child of child 0).
  platform::GameObject* _Models = nullptr;
  /// The pieces (the other children of child 0, in order).
  std::vector<platform::GameObject*> _Fragments;
  /// Local position of each piece at set-up.
  std::vector<platform::Vec3> _Pos;
  /// The plane has exploded.
  bool _Destroyed = false;
  /// Radius of each piece's blast.
  float _ExplodeRadius = 0.0f;
  /// Force of each piece's blast and of the piece's own push.
  float _ExplodeForce = 0.0f;
  /// The plane's body.
  platform::RigidBody* _Rig = nullptr;
  /// Event id that stops the engine sound; -1 while none plays.
  int _IdAudioOff = -1;

  /// Points the links into the plane at the copy's own objects.
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  BurstingPlane() = default;
  BurstingPlane(const BurstingPlane&) = default;

  /// Finds the pieces and the model, makes the pieces parts of the whole plane (not drawn, no
  /// body of their own), records where they sit, and hides the plane.
  void TakePieces();
  /// Plays `sound` attached to the plane and following it, keeping its stop handle.
  void StartEngine(int sound);
  /// Stops the engine sound, once.
  void StopEngine();
  /// Sets every piece free to blow up in the next frame with sound `sound` (none with -1),
  /// crediting trap family `family` (none with -1); the plane stops and its whole model hides.
  void Burst(int sound, int family);
  /// Puts the plane back together, its pieces on `piecesLayer`, stopped and hidden.
  void Reassemble(int piecesLayer);
  /// Counts a plane shot down for the level and the achievements.
  static void CountShotDown();

 private:
  /// A piece's own blast, in a following frame.
  platform::Sequence Explode(platform::GameObject* piece, platform::Vec3 direction, int sound, int family);

  /// Local rotation of each piece at set-up, so a reset puts them back square.
  std::vector<platform::Quat> m_rotations;
};

}  // namespace city
