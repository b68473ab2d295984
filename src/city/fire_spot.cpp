#include "city/fire_spot.hpp"

#include <vector>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_combiner.hpp"

namespace city {
namespace {

using platform::GameObject;

// The children of `parent` that are shown, into `spots`.
void ShownChildren(const GameObject& parent, std::vector<const GameObject*>& spots) {
  for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
    const GameObject* child = parent.GetChild(i);
    if (child->IsActiveInHierarchy()) spots.push_back(child);
  }
}

}  // namespace

platform::Vec3 FireSpot(const BuildingControl& building, platform::Random& random) {
  std::vector<const GameObject*> spots;
  for (const FloorControl* floor : building._FloorControl) {
    // A floor still standing, or one that came down and lies at rest: not one slowing in the air.
    if (!floor->_ActivePhysics || floor->_Body->IsSleeping()) ShownChildren(*floor->GetHolder(), spots);
  }
  ShownChildren(building._FragmentsNeedCombinerParent->GetGameObject(), spots);
  if (!spots.empty()) return spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(spots.size())))]->GetPosition();
  // Nothing has settled yet: a piece of the ground floor, where it stood.
  const FloorControl& ground = *building._FloorControl.front();
  if (ground._Fragments.empty()) return building.GetGameObject().GetPosition();
  const std::size_t piece = static_cast<std::size_t>(random.Range(0, static_cast<int>(ground._Fragments.size())));
  const GameObject& holder = *ground.GetHolder();
  const platform::Vec3 inFloor = holder.GetLocalPosition() + holder.GetLocalRotation() * ground._FragmentsDefaultPosition[piece];
  return building.GetGameObject().TransformPoint(ground._DefaultPosition + inFloor);
}

}  // namespace city
