#pragma once
// Lays a city map out from its designer settings; the same settings always give the same city.

#include "content/city_layout.hpp"
#include "content/map_settings.hpp"

namespace content {

/// The street and buildings of `map`, drawn from its seed.
CityLayout GenerateCity(const MapSettings& map);

}  // namespace content
