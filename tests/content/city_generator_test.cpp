/*
 * Checks the cities that GenerateCity lays out from map settings: sizes within range, buildings
 * clear of each other and of the street, fixed street geometry, and the same city for the same
 * seed. Each test walks AllCases, the shipped maps plus one tightly packed street, so a map added
 * to the data file is covered without a change here. In these coordinates x runs along the street,
 * z leads away from the camera and y = 0 is the top of the ground.
 */
#include "content/city_generator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/assets.hpp"

namespace content {
namespace {

using platform::Bounds;

// The static list is read from disk on the first call and shared afterwards, which is why callers
// get a const reference.
const std::vector<MapSettings>& ShippedMaps() {
  static const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  return maps;
}

// A street packed full: 16 buildings fit only at their narrowest widths and gaps.
MapSettings FullStreet() {
  MapSettings map;
  map.name = "Full";
  map.seed = 3;
  // The street is 60 long. Two rows of eight buildings need at least 8 * 6 + 7 * 1 = 55 of it,
  // which leaves little room for anything wider.
  map.street = {-80.0f, -20.0f, 8.0f, 3.0f, false};
  // Equal bounds fix the count at 16, so the generator cannot make room by dropping buildings.
  map.buildings = {16, 16};
  map.floors = {3, 30};
  map.floorHeight = {3.0f, 4.0f};
  map.width = {6.0f, 20.0f};
  map.depth = {6.0f, 12.0f};
  map.gap = {1.0f, 6.0f};
  map.rows = 2;
  map.facades = {FacadeStyle::kCurtain, FacadeStyle::kBanded, FacadeStyle::kPunched};
  map.palette = {{0.9f, 0.9f, 0.9f}};
  return map;
}

std::vector<MapSettings> AllCases() {
  // This copies the shared list, so adding the packed street does not change what ShippedMaps
  // returns.
  std::vector<MapSettings> maps = ShippedMaps();
  maps.push_back(FullStreet());
  return maps;
}

// Whether two boxes share ground: their footprints overlap by more than rounding.
bool OverlapOnGround(const Bounds& a, const Bounds& b) {
  // Boxes that merely touch do not count: with half widths 3 and 4 and centres 7 apart, 7 < 7 -
  // 0.001 is false. Both axes must overlap, and height is ignored.
  constexpr float kSlack = 1e-3f;
  return std::abs(a.center.x - b.center.x) < a.extents.x + b.extents.x - kSlack &&
         std::abs(a.center.z - b.center.z) < a.extents.z + b.extents.z - kSlack;
}

TEST(CityGeneratorTest, BuildingsFollowTheirMapsRanges) {
  for (const MapSettings& map : AllCases()) {
    SCOPED_TRACE(map.name);
    const CityLayout city = GenerateCity(map);
    const int count = static_cast<int>(city.buildings.size());
    // A map's own range is narrowed to the hard limits of 10 to 40 buildings. Floors are treated
    // the same way below, with limits of 3 to 30.
    EXPECT_GE(count, std::max(10, map.buildings.min));
    EXPECT_LE(count, std::min(40, map.buildings.max));
    for (const BuildingLayout& b : city.buildings) {
      EXPECT_GE(b.floors, std::max(3, map.floors.min));
      EXPECT_LE(b.floors, std::min(30, map.floors.max));
      EXPECT_GE(b.floorHeight, map.floorHeight.min);
      EXPECT_LE(b.floorHeight, map.floorHeight.max);
      // Width gets a small allowance for rounding, while depth, held in footprint.y, must stay
      // inside its range exactly.
      EXPECT_GE(b.footprint.x, map.width.min - 1e-4f);
      EXPECT_LE(b.footprint.x, map.width.max + 1e-4f);
      EXPECT_GE(b.footprint.y, map.depth.min);
      EXPECT_LE(b.footprint.y, map.depth.max);
      EXPECT_NE(std::find(map.facades.begin(), map.facades.end(), b.facade), map.facades.end());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(b.color, platform::Vec3(0.0f))));
      EXPECT_TRUE(glm::all(glm::lessThanEqual(b.color, platform::Vec3(1.0f))));
    }
  }
}

TEST(CityGeneratorTest, BuildingsStandApartInViewAndOffTheStreet) {
  for (const MapSettings& map : AllCases()) {
    SCOPED_TRACE(map.name);
    const CityLayout city = GenerateCity(map);
    const StreetLayout& street = city.street;
    for (std::size_t i = 0; i < city.buildings.size(); ++i) {
      const Bounds box = city.buildings[i].GetBounds();
      SCOPED_TRACE(i);
      // Compared exactly, so a building neither floats above the ground nor sinks into it, not
      // even by a rounding error.
      EXPECT_EQ(box.Min().y, 0.0f);
      // Within the street's span and beyond the road, in front of a camera looking along +Z.
      EXPECT_GE(box.Min().x, street.limitXFrom);
      EXPECT_LE(box.Max().x, street.limitXTo);
      EXPECT_GT(box.Min().z, 0.0f);
      EXPECT_FALSE(OverlapOnGround(box, street.road));
      for (const Bounds& sidewalk : street.sidewalks) EXPECT_FALSE(OverlapOnGround(box, sidewalk));
      if (street.sea) {
        EXPECT_FALSE(OverlapOnGround(box, *street.sea));
      }
      EXPECT_TRUE(street.ground.Contains({box.center.x, 0.0f, box.center.z}));
      // Starting at i + 1 visits each pair once and never compares a building with itself.
      for (std::size_t j = i + 1; j < city.buildings.size(); ++j) {
        EXPECT_FALSE(OverlapOnGround(box, city.buildings[j].GetBounds())) << "with building " << j;
      }
    }
  }
}

TEST(CityGeneratorTest, StreetKeepsTheFixedGeometry) {
  for (const MapSettings& map : AllCases()) {
    SCOPED_TRACE(map.name);
    const StreetLayout street = GenerateCity(map).street;
    EXPECT_EQ(street.limitXFrom, map.street.limitXFrom);
    EXPECT_EQ(street.limitXTo, map.street.limitXTo);
    EXPECT_EQ(street.ground.Max().y, 0.0f);
    // The cars' lane runs on the road over the whole span, and the city centre is on it.
    EXPECT_TRUE(street.road.Contains({street.limitXFrom, 0.0f, kCarLaneZ}));
    EXPECT_TRUE(street.road.Contains({street.limitXTo, 0.0f, kCarLaneZ}));
    EXPECT_TRUE(street.road.Contains({kCityCentre.x, 0.0f, kCarLaneZ}));
    EXPECT_EQ(street.road.Min().y, 0.0f);
    // The edges must be equal, not just close: any difference would be a gap or an overlap between
    // road and sidewalk. Sidewalk 0 lies on the low-z side of the road and sidewalk 1 on the
    // high-z side.
    EXPECT_EQ(street.sidewalks[0].Max().z, street.road.Min().z);
    EXPECT_EQ(street.sidewalks[1].Min().z, street.road.Max().z);
    EXPECT_EQ(street.sea.has_value(), map.street.sea);
    if (street.sea) {
      // The water lies below ground level and ends no further along z than where the ground
      // begins, so the two never share space.
      EXPECT_LT(street.sea->Max().y, 0.0f);
      EXPECT_LE(street.sea->Max().z, street.ground.Min().z);
      EXPECT_LT(street.sea->Min().z, -40.0f) << "the sea should reach under the camera";
    }
  }
}

TEST(CityGeneratorTest, SameSeedSameCityAnotherSeedAnother) {
  for (const MapSettings& map : AllCases()) {
    SCOPED_TRACE(map.name);
    const CityLayout first = GenerateCity(map);
    const CityLayout again = GenerateCity(map);
    ASSERT_EQ(first.buildings.size(), again.buildings.size());
    for (std::size_t i = 0; i < first.buildings.size(); ++i) {
      const BuildingLayout& a = first.buildings[i];
      const BuildingLayout& b = again.buildings[i];
      EXPECT_EQ(a.position, b.position);
      EXPECT_EQ(a.footprint, b.footprint);
      EXPECT_EQ(a.floors, b.floors);
      EXPECT_EQ(a.floorHeight, b.floorHeight);
      EXPECT_EQ(a.color, b.color);
      EXPECT_EQ(a.facade, b.facade);
      EXPECT_EQ(a.seed, b.seed);
    }
    // Only the seed changes, and comparing the first building's position is enough to show that it
    // reaches the layout. Both seeds are fixed, so the outcome does not vary between runs.
    MapSettings reseeded = map;
    reseeded.seed += 1;
    EXPECT_NE(GenerateCity(reseeded).buildings.front().position, first.buildings.front().position);
  }
}

}  // namespace
}  // namespace content
