#pragma once
// Where the camera stands to show a map: the buildings fill the middle of a 16:9 picture, their
// front row clear of the trap bar at the bottom and their roofs clear of the counters at the top,
// seen from in front along +Z and above. The bombers' lane over the city's middle is framed with
// the buildings, so a plane over its target shows under the counters too. A city taller than it
// is long would be a thin column in that band: its tallest towers may rise a little past it, up
// to just under the counters, and the camera may look down more steeply, so that the city fills
// more of the width.

#include "city/camera_control.hpp"
#include "content/city_layout.hpp"

namespace content {

/// The band of the picture the buildings are framed in, in GL's -1..1 units.
struct FramingBand {
  /// Lowest screen height of the front row's foot (the trap bar, opened, lies below).
  float bottom = -0.42f;
  /// Highest screen height of the roofs of a city that fits the band (the counters lie above).
  float top = 0.70f;
  /// Highest screen height of the tallest roof of a city too tall for the band, under the counters.
  float crown = 0.88f;
  /// Height over the tallest roof, world units, up to which the bombers' lane over the middle of
  /// the city is kept in the picture with the buildings.
  float lane = 6.0f;
  /// Farthest sideways reach at the narrowest aspect framed for.
  float side = 0.94f;
};

/// The view that frames `city` through a camera of `fieldOfView` degrees (vertical) at the
/// aspect `aspect`, in `band`, with its anchor placed; wider pictures show more on the sides.
city::CameraView FrameCity(const CityLayout& city, float fieldOfView, float aspect, const FramingBand& band = {});

}  // namespace content
