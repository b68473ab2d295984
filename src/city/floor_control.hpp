#pragma once
// One floor of a building: a set of pre-cut fragments that stands still as part of its
// building until a blast reaches it, then falls as one body, redraws as fragments leave it,
// can break apart whole, and returns to its first state at every reload.
//
// Its children, by index: 0 the fragment holder (the fragments are its children), 1 the window
// object, 2 and up the piece holders, whose first child draws that piece of the intact floor.

#include <memory>
#include <vector>

#include "city/effect_id.hpp"
#include "platform/core/math.hpp"
#include "platform/core/sequence.hpp"
#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
class MeshCollider;
class MeshCombiner;
class RigidBody;
}  // namespace platform

namespace city {

class BuildingControl;

class FloorControl final : public platform::Copyable<FloorControl, platform::Behaviour> {
 public:
  /// The floor counts as destroyed for the level's statistics.
  bool _Destroyed = false;
  /// The floor has become a physical body; set by the caller just before ActivePhysic.
  bool _ActivePhysics = false;
  /// The floor's number in its building (0 = lowest).
  int _id = 0;
  /// Local position at set-up.
  platform::Vec3 _DefaultPosition{0.0f};
  /// The building that owns the floor.
  BuildingControl* _BuildingControl = nullptr;
  /// The fragments, in the holder's child order at set-up.
  std::vector<platform::GameObject*> _Fragments;
  /// The single meshes: element k is the first child of child k + 2.
  std::vector<platform::GameObject*> _SingleMeshs;
  /// Local position of each fragment at set-up.
  std::vector<platform::Vec3> _FragmentsDefaultPosition;
  /// Local rotation of each fragment at set-up.
  std::vector<platform::Quat> _FragmentsDefaultRotation;
  /// Convex collider on the holder: the shape of the fragments still in place.
  platform::MeshCollider* _Collider = nullptr;
  /// The floor's body.
  platform::RigidBody* _Body = nullptr;
  /// Combines the meshes of the fragments still in place; drawn once the floor is physical.
  platform::MeshCombiner* _FragmentsMeshJoiner = nullptr;
  /// Child 1.
  platform::GameObject* _Window = nullptr;

  /// Prepares the floor for play with its mass and number (once, at the building's set-up).
  void SetupToPlay(BuildingControl* _buildingControl, float _mass, int _id);
  /// Turns the floor into a falling body (and every floor above it).
  void ActivePhysic();
  /// Redraws the floor and rebuilds its collider after fragments left it.
  void UpdateFloor();
  /// Breaks the whole floor into loose fragments.
  void BreakAll();
  /// Gives the fragment holder's renderer the building's material.
  void BreakGlasses();
  /// Returns the floor and its fragments to their set-up state.
  void ResetThis();
  /// Stops the floor's sequences and hides it.
  void InActive();

  /// The fragment holder (child 0).
  [[nodiscard]] platform::GameObject* GetHolder() const;

 protected:
  /// A falling floor that lands hard raises dust where it lands, and from high enough breaks.
  void OnContact(const platform::Contact& contact) override;

 private:
  /// Waits a moment, then recombines the holder and gives the collider the new shape.
  platform::Sequence Delay_FragmentsMeshJoiner();
  /// Shows effect `id` at the centre of the combined fragments mesh (when one is free).
  void ShowEffectAtMeshCentre(EffectId id) const;
};

}  // namespace city
