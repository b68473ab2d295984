#include "content/city_generator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/random.hpp"

namespace content {
namespace {

using platform::Bounds;
using platform::Random;
using platform::Vec3;

// The ground and the road run on past the street's ends, past the screen's edges at any landscape
// aspect, and behind the city.
constexpr float kGroundBeyondEnds = 300.0f;
constexpr float kGroundBehind = 60.0f;
constexpr float kGroundTowardCamera = 100.0f;
constexpr float kGroundThickness = 1.0f;
// The sea reaches past the camera; its surface lies below the quay so the quay's edge shows.
constexpr float kSeaReach = 200.0f;
constexpr float kSeaTop = -0.6f;
constexpr float kSeaDepth = 3.0f;
// Road and kerbs stand proud of the ground so they never flicker against it.
constexpr float kRoadTop = 0.02f;
constexpr float kKerbTop = 0.15f;
// Buildings stand this far back from the sidewalk.
constexpr float kSetback = 1.0f;
// How far in a row's depth band a shallow building may stand back from its front.
constexpr float kDepthJitter = 0.3f;
// Deeper rows are pushed this share toward the tallest, so they show over the front rows.
constexpr float kRowLift = 0.4f;
// Buildings of one palette colour differ by up to this share of brightness.
constexpr float kColorJitter = 0.06f;

StreetLayout LayOutStreet(const StreetSettings& settings, float cityBackZ) {
  StreetLayout street;
  street.limitXFrom = settings.limitXFrom;
  street.limitXTo = settings.limitXTo;
  const float left = settings.limitXFrom - kGroundBeyondEnds;
  const float right = settings.limitXTo + kGroundBeyondEnds;
  const float roadNear = kCarLaneZ - 0.5f * settings.roadWidth;
  const float roadFar = kCarLaneZ + 0.5f * settings.roadWidth;
  const float quay = roadNear - settings.sidewalkWidth;

  street.road = Bounds::FromMinMax({left, 0.0f, roadNear}, {right, kRoadTop, roadFar});
  street.sidewalks[0] = Bounds::FromMinMax({left, 0.0f, quay}, {right, kKerbTop, roadNear});
  street.sidewalks[1] = Bounds::FromMinMax({left, 0.0f, roadFar}, {right, kKerbTop, roadFar + settings.sidewalkWidth});
  const float groundNear = settings.sea ? quay : quay - kGroundTowardCamera;
  street.ground = Bounds::FromMinMax({left, -kGroundThickness, groundNear}, {right, 0.0f, cityBackZ + kGroundBehind});
  if (settings.sea) {
    street.sea = Bounds::FromMinMax({left, kSeaTop - kSeaDepth, quay - kSeaReach}, {right, kSeaTop, quay});
  }
  return street;
}

int DrawFloors(const MapSettings& map, float x, int row, Random& random) {
  const float halfSpan = std::max(kCityCentre.x - map.street.limitXFrom, map.street.limitXTo - kCityCentre.x);
  const float closeness = platform::Clamp01(1.0f - std::abs(x - kCityCentre.x) / halfSpan);
  float share = random.Value() * (1.0f - map.centreWeight + map.centreWeight * closeness);
  if (map.rows > 1) share += (1.0f - share) * kRowLift * static_cast<float>(row) / static_cast<float>(map.rows - 1);
  return map.floors.min + platform::RoundToInt(share * static_cast<float>(map.floors.max - map.floors.min));
}

Vec3 DrawColor(const MapSettings& map, Random& random) {
  const Vec3 base = map.palette[static_cast<std::size_t>(random.Range(0, static_cast<int>(map.palette.size())))];
  return glm::clamp(base * (1.0f + random.Range(-kColorJitter, kColorJitter)), Vec3(0.0f), Vec3(1.0f));
}

// One row of `count` buildings along the street, its front at `frontZ`. Widths and gaps are drawn
// from their ranges and pulled toward their minimums just enough to fit; space left over goes
// round the buildings at random. The map's settings were checked to fit at the minimums.
void LayOutRow(const MapSettings& map, int row, int count, float frontZ, Random& random,
               std::vector<BuildingLayout>& buildings) {
  const float span = map.street.limitXTo - map.street.limitXFrom - 2.0f * kStreetEndMargin;
  std::vector<float> widths(static_cast<std::size_t>(count));
  std::vector<float> gaps(static_cast<std::size_t>(count - 1));
  float base = 0.0f;
  float extra = 0.0f;
  for (float& w : widths) {
    w = random.Range(map.width.min, map.width.max);
    base += map.width.min;
    extra += w - map.width.min;
  }
  for (float& g : gaps) {
    g = random.Range(map.gap.min, map.gap.max);
    base += map.gap.min;
    extra += g - map.gap.min;
  }
  const float shrink = extra > 0.0f ? std::clamp((span - base) / extra, 0.0f, 1.0f) : 1.0f;
  for (float& w : widths) w = map.width.min + shrink * (w - map.width.min);
  for (float& g : gaps) g = map.gap.min + shrink * (g - map.gap.min);
  const float used = base + shrink * extra;

  // Spare room: one share before, between and after the buildings.
  std::vector<float> spare(static_cast<std::size_t>(count + 1));
  float spareTotal = 0.0f;
  for (float& share : spare) {
    share = random.Value();
    spareTotal += share;
  }
  const float spareScale = spareTotal > 0.0f ? std::max(0.0f, span - used) / spareTotal : 0.0f;

  float x = map.street.limitXFrom + kStreetEndMargin + spare[0] * spareScale;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    BuildingLayout building;
    const float depth = random.Range(map.depth.min, map.depth.max);
    const float standBack = random.Range(0.0f, kDepthJitter * (map.depth.max - depth));
    building.footprint = {widths[i], depth};
    building.position = {x + 0.5f * widths[i], 0.0f, frontZ + standBack + 0.5f * depth};
    building.floors = DrawFloors(map, building.position.x, row, random);
    building.floorHeight = random.Range(map.floorHeight.min, map.floorHeight.max);
    building.color = DrawColor(map, random);
    building.facade = map.facades[static_cast<std::size_t>(random.Range(0, static_cast<int>(map.facades.size())))];
    building.seed = static_cast<std::uint32_t>(random.Range(0, std::numeric_limits<int>::max()));
    buildings.push_back(building);
    x += widths[i] + spare[i + 1] * spareScale + (i < gaps.size() ? gaps[i] : 0.0f);
  }
}

}  // namespace

CityLayout GenerateCity(const MapSettings& map) {
  Random random(map.seed);
  CityLayout city;
  city.name = map.name;
  city.sky = map.sky;

  const float firstRowZ = kCarLaneZ + 0.5f * map.street.roadWidth + map.street.sidewalkWidth + kSetback;
  const float rowPitch = map.depth.max + map.rowGap;
  const int count = random.Range(map.buildings.min, map.buildings.max + 1);
  for (int row = 0; row < map.rows; ++row) {
    // Front rows take the odd buildings: they are the ones in full view.
    const int inRow = count / map.rows + (row < count % map.rows ? 1 : 0);
    if (inRow > 0) LayOutRow(map, row, inRow, firstRowZ + static_cast<float>(row) * rowPitch, random, city.buildings);
  }
  city.street = LayOutStreet(map.street, firstRowZ + static_cast<float>(map.rows) * rowPitch);
  return city;
}

}  // namespace content
