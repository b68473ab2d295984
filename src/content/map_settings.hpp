#pragma once
// What the designer sets for one city map (assets/maps.json), read and checked on load.

#include <cstdint>
#include <string>
#include <vector>

#include "content/data_file.hpp"
#include "content/facade_style.hpp"
#include "platform/core/math.hpp"

namespace content {

/// An inclusive range a value is drawn from.
template <class T>
struct Range {
  /// Smallest value.
  T min{};
  /// Largest value.
  T max{};
};

/// The street in front of the buildings.
struct StreetSettings {
  /// World X where the street begins; cars turn back here.
  float limitXFrom = -100.0f;
  /// World X where the street ends; cars turn back here.
  float limitXTo = 0.0f;
  /// Width of the road across Z.
  float roadWidth = 8.0f;
  /// Width of each sidewalk beside the road.
  float sidewalkWidth = 3.0f;
  /// Whether the sea lies between the camera and the street instead of ground.
  bool sea = false;
};

/// One city map.
struct MapSettings {
  /// Shown in the map list.
  std::string name;
  /// Seed of everything random in the map's layout.
  std::uint32_t seed = 0;
  /// Which of the game's skies the map is shown under.
  int sky = 0;
  /// The street.
  StreetSettings street;
  /// How many buildings the map has.
  Range<int> buildings;
  /// How many floors one building has.
  Range<int> floors;
  /// Height of one floor.
  Range<float> floorHeight;
  /// A building's size along X (along the street).
  Range<float> width;
  /// A building's size along Z (away from the street).
  Range<float> depth;
  /// Space between neighbours in one row.
  Range<float> gap;
  /// How many rows of buildings stand one behind the other.
  int rows = 1;
  /// Width of the alleys between rows.
  float rowGap = 4.0f;
  /// 0: heights are spread evenly; 1: the tallest buildings stand near the city centre.
  float centreWeight = 0.0f;
  /// The facades buildings are given, each as likely.
  std::vector<FacadeStyle> facades;
  /// The colours buildings are painted in, each as likely.
  std::vector<platform::Vec3> palette;
};

/// Buildings keep this far from the ends of the street, so none stands half outside it.
inline constexpr float kStreetEndMargin = 2.0f;

/// The maps of a maps file: `root` is its root value, with a "maps" array.
std::vector<MapSettings> ReadMaps(const FieldReader& root);

}  // namespace content
