#include "city/surface_ray.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/data.hpp"
#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/map_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics_world.hpp"

namespace city {
namespace {

using platform::Vec3;

// Where a ray enters a box from outside.
struct BoxEntry {
  float distance = 0.0f;
  int axis = 0;        // the axis of the face it enters through
  float side = 0.0f;   // which face of that axis: -1 the low one, +1 the high one
};

// The slab test: the ray is inside the box from the latest entry to the earliest exit over the
// three axes.
bool EnterBox(const platform::Bounds& box, Vec3 origin, Vec3 direction, float maxDistance, BoxEntry& entry) {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = box.Min()[axis] - origin[axis];
    const float hi = box.Max()[axis] - origin[axis];
    if (std::abs(direction[axis]) < 1e-8f) {
      if (lo > 0.0f || hi < 0.0f) return false;  // parallel to this axis' faces, and off them
      continue;
    }
    const float a = lo / direction[axis];
    const float b = hi / direction[axis];
    if (std::min(a, b) > enter) {
      enter = std::min(a, b);
      entry.axis = axis;
      entry.side = direction[axis] > 0.0f ? -1.0f : 1.0f;
    }
    leave = std::min(leave, std::max(a, b));
  }
  if (enter < 0.0f || enter > leave || enter > maxDistance) return false;
  entry.distance = enter;
  return true;
}

const std::vector<BuildingControl*>* BuildingsInPlay() {
  const MapControl* maps = MapControl::ins;
  if (maps == nullptr || maps->_MapPlaying < 0 || static_cast<std::size_t>(maps->_MapPlaying) >= maps->_Building.size()) {
    return nullptr;
  }
  return &maps->_Building[static_cast<std::size_t>(maps->_MapPlaying)].building;
}

}  // namespace

bool RaycastFacade(const FloorControl& floor, Vec3 origin, Vec3 direction, float maxDistance, platform::RaycastHit& hit) {
  // A floor that has broken or fallen has lost its glass (or is about to).
  const platform::GameObject* window = floor._Window;
  if (floor._Destroyed || floor._ActivePhysics || window == nullptr || !window->IsActiveInHierarchy()) return false;
  const auto* filter = window->GetComponent<platform::MeshFilter>();
  if (filter == nullptr || filter->GetMesh() == nullptr) return false;
  const platform::Bounds& glass = filter->GetMesh()->GetBounds();
  const platform::Mat4& toWorld = window->GetLocalToWorld();
  BoxEntry entry;
  // First the world box round the glass, cheap enough to pass over every floor of the city.
  Vec3 reach{0.0f};
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(toWorld[axis])) * glass.extents[axis];
  if (!EnterBox({Vec3(toWorld * platform::Vec4(glass.center, 1.0f)), reach}, origin, direction, maxDistance, entry)) {
    return false;
  }
  // Then the glass itself, in the window's frame: a ray carried there keeps its distances.
  const platform::Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 from{toLocal * platform::Vec4(origin, 1.0f)};
  const Vec3 along{toLocal * platform::Vec4(direction, 0.0f)};
  if (!EnterBox(glass, from, along, maxDistance, entry)) return false;
  Vec3 normal{0.0f};
  normal[entry.axis] = entry.side;
  hit.point = origin + direction * entry.distance;
  hit.normal = platform::Normalize(window->TransformDirection(normal));
  hit.distance = entry.distance;
  hit.collider = floor._Collider;
  hit.body = floor._Body;
  hit.object = floor.GetHolder();
  return true;
}

bool RaycastSurface(platform::PhysicsWorld& physics, Vec3 origin, Vec3 direction, platform::RaycastHit& hit,
                    float maxDistance, std::uint32_t mask) {
  bool found = physics.Raycast(origin, direction, hit, maxDistance, mask);
  const std::vector<BuildingControl*>* buildings = BuildingsInPlay();
  if ((mask & (1u << base::layers::kFloors)) == 0 || buildings == nullptr) return found;
  for (const BuildingControl* building : *buildings) {
    for (const FloorControl* floor : building->_FloorControl) {
      platform::RaycastHit glass;
      if (RaycastFacade(*floor, origin, direction, found ? hit.distance : maxDistance, glass)) {
        hit = glass;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace city
