#pragma once
// A city map laid out: where the street, the sea and every building go. Plain data; the scene
// builder turns it into objects.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/facade_style.hpp"
#include "platform/geometry/mesh.hpp"

namespace content {

/// The point the meteors aim at and the monsters face by; maps spread along X around it.
inline constexpr platform::Vec3 kCityCentre{-50.0f, 0.0f, 0.0f};
/// World Z of the line the cars drive along, in the middle of the road.
inline constexpr float kCarLaneZ = -1.0f;

/// The ground, the road and what lies beside it. Every box is in world space.
struct StreetLayout {
  /// World X where the street begins.
  float limitXFrom = 0.0f;
  /// World X where the street ends.
  float limitXTo = 0.0f;
  /// The ground; its top is at Y = 0.
  platform::Bounds ground;
  /// The road along X, centred on the car lane, lying on the ground.
  platform::Bounds road;
  /// The sidewalks on the camera's side of the road and on the buildings' side.
  platform::Bounds sidewalks[2];
  /// The water between the camera and the street, on maps by the sea; its top is below Y = 0.
  std::optional<platform::Bounds> sea;
};

/// One building: a stack of equal floors on a rectangular footprint.
struct BuildingLayout {
  /// World position of the middle of the footprint, at ground level.
  platform::Vec3 position{0.0f};
  /// Size along X (x) and along Z (y).
  platform::Vec2 footprint{0.0f};
  /// Number of floors, lowest first from the ground.
  int floors = 0;
  /// Height of each floor.
  float floorHeight = 0.0f;
  /// Paint of walls and slabs.
  platform::Vec3 color{1.0f};
  /// How the floors look.
  FacadeStyle facade = FacadeStyle::kPunched;
  /// Seed of the building's own randomness (its fragments).
  std::uint32_t seed = 0;

  /// The world box the building fills.
  [[nodiscard]] platform::Bounds GetBounds() const {
    const float half = 0.5f * floorHeight * static_cast<float>(floors);
    return {position + platform::Vec3(0.0f, half, 0.0f), {0.5f * footprint.x, half, 0.5f * footprint.y}};
  }
};

/// A whole map.
struct CityLayout {
  /// The map's name.
  std::string name;
  /// Which of the game's skies it is shown under.
  int sky = 0;
  /// The street.
  StreetLayout street;
  /// The buildings, front row first, each row from low X to high X.
  std::vector<BuildingLayout> buildings;
};

}  // namespace content
