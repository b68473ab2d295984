#include "content/models/city_model.hpp"

#include <vector>

#include "content/models/shape_kit.hpp"

namespace content {
namespace {

using platform::Vec3;

constexpr Vec3 kGroundColor{0.42f, 0.48f, 0.38f};
constexpr Vec3 kRoadColor{0.22f, 0.23f, 0.26f};
constexpr Vec3 kSidewalkColor{0.62f, 0.62f, 0.60f};
constexpr Vec3 kSeaColor{0.16f, 0.38f, 0.62f};
constexpr Vec3 kWindowColor{0.12f, 0.16f, 0.24f};

// The street part of `box` that lies within `frame` across the ground (its height kept): the
// ground and the sea reach far past the buildings, which the picture is of.
Solid Ground(const platform::Bounds& box, const platform::Bounds& frame, Vec3 color) {
  Vec3 lo = glm::max(box.center - box.extents, frame.center - frame.extents);
  Vec3 hi = glm::min(box.center + box.extents, frame.center + frame.extents);
  lo.y = box.center.y - box.extents.y;
  hi.y = box.center.y + box.extents.y;
  return Box((lo + hi) * 0.5f, glm::max(hi - lo, Vec3(0.0f)), color);
}

}  // namespace

platform::GameObject& BuildCityModel(platform::GameObject& parent, const CityLayout& city) {
  std::vector<Solid> solids;
  // The buildings with a margin, and the street in front of them down to the camera's side.
  platform::Bounds frame{kCityCentre, Vec3(10.0f)};
  for (const BuildingLayout& building : city.buildings) frame.Encapsulate(building.GetBounds());
  frame.Encapsulate(platform::Bounds{frame.center - Vec3(0.0f, 0.0f, frame.extents.z + 12.0f), Vec3(frame.extents.x + 6.0f, 1.0f, 1.0f)});
  const StreetLayout& street = city.street;
  solids.push_back(Ground(street.ground, frame, kGroundColor));
  solids.push_back(Ground(street.road, frame, kRoadColor));
  for (const platform::Bounds& walk : street.sidewalks) solids.push_back(Ground(walk, frame, kSidewalkColor));
  if (street.sea.has_value()) solids.push_back(Ground(*street.sea, frame, kSeaColor));
  for (const BuildingLayout& building : city.buildings) {
    const platform::Bounds box = building.GetBounds();
    solids.push_back(Box(box.center, box.extents * 2.0f, building.color));
    // The windows face the camera, which looks along +Z from the street's near side.
    const float front = box.center.z - box.extents.z - 0.05f;
    for (int floor = 0; floor < building.floors; ++floor) {
      const float y = building.position.y + building.floorHeight * (static_cast<float>(floor) + 0.55f);
      solids.push_back(Box({box.center.x, y, front}, {building.footprint.x * 0.8f, building.floorHeight * 0.4f, 0.1f}, kWindowColor));
    }
  }
  return AddSolids(parent, city.name, solids);
}

}  // namespace content
