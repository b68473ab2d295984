#pragma once
// A cheap stand-in of a generated city for its map's picture: the street, the sea and every
// building as one painted box with a dark band of windows along each floor's street side, all
// in one mesh.

#include "content/city_layout.hpp"
#include "platform/core/game_object.hpp"

namespace content {

/// Builds the stand-in of `city` under `parent`; the object that draws it.
platform::GameObject& BuildCityModel(platform::GameObject& parent, const CityLayout& city);

}  // namespace content
