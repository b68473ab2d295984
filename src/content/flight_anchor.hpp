#pragma once
// Where the traps that fly in from the player's side set out on a map: the camera's anchor. It
// stands on the camera's line across the city, a little under the tallest roof, where that height
// meets the bottom edge of the picture: a bomber's lane some eight to eleven units above it
// crosses the picture just over the roofs, and what sets out a little below it rises into view
// from the player's side.

#include "city/camera_control.hpp"
#include "content/city_layout.hpp"

namespace content {

/// The anchor's world position for `view` of `city`, through a camera of `fieldOfView` degrees
/// (vertical) at the aspect `aspect`.
[[nodiscard]] platform::Vec3 PlaceAnchor(const CityLayout& city, const city::CameraView& view, float fieldOfView, float aspect);

}  // namespace content
