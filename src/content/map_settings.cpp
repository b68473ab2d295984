#include "content/map_settings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content {
namespace {

// What the game can show and afford: a landscape view around the city centre at X = -50.
constexpr int kMinBuildings = 10;
constexpr int kMaxBuildings = 40;
constexpr int kMinFloors = 3;
constexpr int kMaxFloors = 30;
constexpr int kMaxRows = 4;
constexpr int kSkyCount = 4;

Range<int> ReadIntRange(const FieldReader& field, int lo, int hi) {
  const int min = field.Field("min").Int(lo, hi);
  return {min, field.Field("max").Int(min, hi)};
}

Range<float> ReadFloatRange(const FieldReader& field, float lo, float hi) {
  const float min = field.Field("min").Float(lo, hi);
  return {min, field.Field("max").Float(min, hi)};
}

StreetSettings ReadStreet(const FieldReader& field) {
  StreetSettings street;
  // Both ends keep clear of the centre, so the city always spreads to either side of it.
  street.limitXFrom = field.Field("limitXFrom").Float(-200.0f, -60.0f);
  street.limitXTo = field.Field("limitXTo").Float(-40.0f, 100.0f);
  street.roadWidth = field.Field("roadWidth").Float(4.0f, 16.0f);
  street.sidewalkWidth = field.Field("sidewalkWidth").Float(1.0f, 6.0f);
  street.sea = field.Field("sea").Bool();
  return street;
}

MapSettings ReadMap(const FieldReader& field) {
  MapSettings map;
  map.name = field.Field("name").String();
  map.seed = static_cast<std::uint32_t>(field.Field("seed").Int(0, std::numeric_limits<int>::max()));
  map.sky = field.Field("sky").Int(0, kSkyCount - 1);
  map.street = ReadStreet(field.Field("street"));
  map.rows = field.Field("rows").Int(1, kMaxRows);
  map.rowGap = field.Field("rowGap").Float(1.0f, 30.0f);
  const FieldReader footprint = field.Field("footprint");
  map.width = ReadFloatRange(footprint.Field("width"), 4.0f, 40.0f);
  map.depth = ReadFloatRange(footprint.Field("depth"), 4.0f, 40.0f);
  // A gap of some width keeps neighbours from sharing a wall, which would make their debris fight.
  map.gap = ReadFloatRange(field.Field("gap"), 0.2f, 20.0f);

  // As many buildings as fit the street at their narrowest, with the narrowest gaps between them.
  const float span = map.street.limitXTo - map.street.limitXFrom - 2.0f * kStreetEndMargin;
  const int perRow = static_cast<int>(std::floor((span + map.gap.min) / (map.width.min + map.gap.min)));
  map.buildings = ReadIntRange(field.Field("buildings"), kMinBuildings, std::min(kMaxBuildings, perRow * map.rows));

  map.floors = ReadIntRange(field.Field("floors"), kMinFloors, kMaxFloors);
  map.floorHeight = ReadFloatRange(field.Field("floorHeight"), 2.5f, 5.0f);
  map.centreWeight = field.Field("centreWeight").Float(0.0f, 1.0f);
  for (const FieldReader& facade : field.Field("facades").Items(1, 3)) {
    // Named in the order of FacadeStyle.
    map.facades.push_back(static_cast<FacadeStyle>(facade.Choice({"curtain", "banded", "punched"})));
  }
  for (const FieldReader& color : field.Field("palette").Items(1, 16)) map.palette.push_back(color.Color());
  return map;
}

}  // namespace

std::vector<MapSettings> ReadMaps(const FieldReader& root) {
  std::vector<MapSettings> maps;
  for (const FieldReader& map : root.Field("maps").Items(1, 64)) maps.push_back(ReadMap(map));
  return maps;
}

}  // namespace content
