#include "content/flight_anchor.hpp"

#include <algorithm>

namespace content {
namespace {

using platform::Vec3;

// Halvings of the search along the ground: far finer than a pixel.
constexpr int kHalvings = 24;
// The bottom edge of the picture, in GL's -1..1 units.
constexpr float kBottomEdge = -1.0f;
// The anchor stands this far under the tallest roof: what sets out a little below it comes in
// among the roofs, and a bomber's lane some eight to eleven units above it clears every one of
// them while staying as low in the picture as it can.
constexpr float kUnderRoof = 5.0f;

float TallestRoof(const CityLayout& city) {
  float roof = 0.0f;
  for (const BuildingLayout& building : city.buildings) roof = std::max(roof, building.GetBounds().Max().y);
  return roof;
}

}  // namespace

Vec3 PlaceAnchor(const CityLayout& city, const city::CameraView& view, float fieldOfView, float aspect) {
  const platform::Mat4 clip = glm::perspective(glm::radians(fieldOfView), aspect, 0.1f, 1000.0f) *
                              glm::lookAt(view.position, view.target, platform::axis::kUp);
  Vec3 across = view.target - view.position;
  across.y = 0.0f;
  const float reach = glm::length(across);
  const Vec3 foot{view.position.x, TallestRoof(city) - kUnderRoof, view.position.z};
  if (reach <= 0.0f) return foot;
  across /= reach;
  // At the anchor's height, a point farther along the camera's line shows higher in the picture.
  float near = 0.0f;
  float far = reach;
  for (int i = 0; i < kHalvings; ++i) {
    const float along = 0.5f * (near + far);
    const platform::Vec4 seen = clip * platform::Vec4(foot + across * along, 1.0f);
    (seen.w > 0.0f && seen.y / seen.w >= kBottomEdge ? far : near) = along;
  }
  return foot + across * far;
}

}  // namespace content
