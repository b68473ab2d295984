#pragma once
// Turns a map's street layout into objects: the ground, the road with its markings, the
// sidewalks, the sea where the map has one, and the cars that drive along the road.

#include "content/city_layout.hpp"

namespace platform {
class Scene;
class GameObject;
}  // namespace platform

namespace content {

/// How the cars of a street drive and blow up.
struct CarSettings {
  /// Cars per street.
  int count = 4;
  /// World units per frame.
  float moveSpeed = 0.12f;
  /// Degrees per frame the wheels turn.
  float rotateSpeed = 12.0f;
  /// Reach of a car's blast.
  float explodeRadius = 4.0f;
  /// Force of a car's blast.
  float explodeForce = 900.0f;
};

/// Layer of the cars: they bump each other without harm.
inline constexpr int kCarsLayer = 10;

/// Builds the street of `street` as a new root of `scene` called `name`, with its cars.
platform::GameObject& BuildStreet(platform::Scene& scene, const std::string& name, const StreetLayout& street,
                                  const CarSettings& cars);

}  // namespace content
