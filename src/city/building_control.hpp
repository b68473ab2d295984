#pragma once
// One building of a map: its floors (its children, lowest first) and three containers for the
// fragments that have left them. It draws the intact building as one mesh, sorts loose debris
// on a slow period (flying pieces stay bodies, resting ones merge into one mesh, lost ones are
// switched off), hides floors that fell out of sight, decides when it is destroyed and by whom,
// burns, and puts everything back at every reload.

#include <array>
#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
class MeshCombiner;
struct Material;
}  // namespace platform

namespace city {

class FloorControl;

class BuildingControl final : public platform::Copyable<BuildingControl, platform::Behaviour> {
 public:
  /// Number of trap families.
  static constexpr int kTrapFamilies = 5;

  /// The building counts as destroyed (all its floors are).
  bool _Destroyed = false;
  /// Material of the building mesh, every floor mesh and every fragment.
  std::shared_ptr<platform::Material> _Material;
  /// The floors in child order, lowest first.
  std::vector<FloorControl*> _FloorControl;
  /// "Fragments Active False": switched-off fragments.
  platform::GameObject* _FragmnetsActiveFalse = nullptr;
  /// "Fragments Not Combiner": loose fragments.
  platform::GameObject* _FragmentsNotCombinerParent = nullptr;
  /// "Fragmnets Need Combiner": fragments at rest, drawn as its combined mesh.
  platform::MeshCombiner* _FragmentsNeedCombinerParent = nullptr;
  /// On "Mesh of Building": the single meshes of all intact floors as one mesh.
  platform::MeshCombiner* _MeshJoiner = nullptr;
  /// Authoring: how many floors CreateFloors adds.
  int _FloorsCreateAmount = 0;
  /// Per trap family, how many of this building's floors it destroyed in this play.
  std::array<int, kTrapFamilies> _TrapType{};

  /// Sets the floors up and draws the building as one mesh (once, when its map first shows).
  void SetupALL();
  /// Puts the building back to its first state and restarts its sequences.
  void Reload();
  /// Breaks one random floor not yet destroyed and credits trap family `_type`.
  void DestroyRandomFloor(int _type);

  /// Makes a fragment loose.
  void AddFragmentNotCombiner(platform::GameObject& _fragment);
  /// Switches a fragment off.
  void AddActiveFalse(platform::GameObject& _fragment);
  /// Puts a fragment to rest in the debris mesh.
  void AddFragmnetNeedCombiner(platform::GameObject& _fragment);
  /// Marks a fragment as not static.
  void AddOther(platform::GameObject& _fragment);
  /// Makes every floor above number `_id` physical, lowest first.
  void UnlockPhysicUpperFloors(int _id);
  /// Recombines the building mesh at the end of the frame: a chain of floors that fall in one
  /// frame, each asking, costs one combine.
  void CombinerBuilding();
  /// Decides whether the building is now destroyed; burns it if so.
  void CheckDestroyBuilding();

  /// Authoring: replaces the floors above the second with copies stacked one floor apart.
  void CreateFloors();

 private:
  /// The debris pass, every FragmentsProcessingRate seconds while the building is shown.
  platform::Sequence FragmentsProcess();
  /// Lets the fire on the fallen building die down, then hides it.
  platform::Sequence FireFxOff(platform::GameObject* fx);
  /// Waits a moment, then combines the building mesh.
  platform::Sequence DelayCombine();
  /// Casts straight down from `fragment` against what can be landed on; true with the distance
  /// to the first surface when there is one.
  [[nodiscard]] bool DistanceBelow(const platform::GameObject& fragment, float& distance) const;
  /// Moves the single meshes of every floor under "Mesh of Building".
  void GatherSingleMeshes();
  void SortLooseFragments();
  void SortRestingFragments();
  void HideFallenFloors();

  platform::GameObject* m_meshOfBuilding = nullptr;
};

}  // namespace city
