/*
 * Feeds map descriptions through ParseDataFile and ReadMaps and checks the resulting settings or
 * the exact error text. SmallMap supplies a valid map that the tests read as it is or break in one
 * field, and ErrorOf turns a refusal into a string to compare. The last test loads the shipped
 * maps and checks that they can be told apart.
 */
#include "content/map_settings.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "content/assets.hpp"

namespace content {
namespace {

using nlohmann::json;

// A small map that fits: 56 m of usable street, 6 m wide buildings with 1 m gaps, in two rows,
// holds at most 16 buildings.
json SmallMap() {
  // The limit of 16 follows from the narrowest building and gap: n buildings need 6n + (n - 1)
  // metres, so 56 m takes 8 in a row and two rows take 16. Changing the street, rows, minimum
  // width or minimum gap moves that limit and the messages expected below.
  return json::parse(R"({
    "name": "Test Town", "seed": 7, "sky": 1,
    "street": {"limitXFrom": -80, "limitXTo": -20, "roadWidth": 8, "sidewalkWidth": 3, "sea": false},
    "rows": 2, "rowGap": 4,
    "footprint": {"width": {"min": 6, "max": 9}, "depth": {"min": 6, "max": 8}},
    "gap": {"min": 1, "max": 3},
    "buildings": {"min": 10, "max": 16},
    "floors": {"min": 3, "max": 8},
    "floorHeight": {"min": 3, "max": 3.5},
    "centreWeight": 0.5,
    "facades": ["punched", "curtain"],
    "palette": ["#ff0000", "#00ff80"]
  })");
}

// The JSON is written out and parsed again, so it takes the same path as a file's text. Only
// DataError is caught; another exception escapes and fails the test.
std::string ErrorOf(const json& file) {
  try {
    (void)ReadMaps(ParseDataFile(file.dump(), "maps.json"));
  } catch (const DataError& error) {
    return error.what();
  }
  return "no error";
}

TEST(MapSettingsTest, ReadsEveryField) {
  const std::vector<MapSettings> maps = ReadMaps(ParseDataFile(json{{"maps", {SmallMap()}}}.dump(), "maps.json"));
  ASSERT_EQ(maps.size(), 1u);
  const MapSettings& map = maps[0];
  EXPECT_EQ(map.name, "Test Town");
  EXPECT_EQ(map.seed, 7u);
  EXPECT_EQ(map.sky, 1);
  EXPECT_EQ(map.street.limitXFrom, -80.0f);
  EXPECT_EQ(map.street.limitXTo, -20.0f);
  EXPECT_EQ(map.street.roadWidth, 8.0f);
  EXPECT_EQ(map.street.sidewalkWidth, 3.0f);
  EXPECT_FALSE(map.street.sea);
  EXPECT_EQ(map.rows, 2);
  EXPECT_EQ(map.rowGap, 4.0f);
  EXPECT_EQ(map.width.max, 9.0f);
  EXPECT_EQ(map.depth.min, 6.0f);
  EXPECT_EQ(map.gap.max, 3.0f);
  EXPECT_EQ(map.buildings.max, 16);
  EXPECT_EQ(map.floors.min, 3);
  EXPECT_EQ(map.floorHeight.max, 3.5f);
  EXPECT_EQ(map.centreWeight, 0.5f);
  EXPECT_EQ(map.facades, (std::vector<FacadeStyle>{FacadeStyle::kPunched, FacadeStyle::kCurtain}));
  // Colour channels are scaled from 0..255 to 0..1, so hex 80 becomes 128 / 255.
  EXPECT_EQ(map.palette, (std::vector<platform::Vec3>{{1, 0, 0}, {0, 1, 128.0f / 255.0f}}));
}

struct BrokenMap {
  const char* what;
  const char* field;  // JSON pointer into the map
  json value;         // null removes the field
  // Compared as a whole, so rewording an error in the reader means changing it here too.
  const char* message;
};

TEST(MapSettingsTest, BrokenMapsNameFileFieldAndExpectation) {
  // Some limits depend on other fields. The lower limit for floors.max is the map's own
  // floors.min, 3. In the last case a minimum width of 8 m leaves room for 6 buildings in a row, 6
  // * 8 + 5 = 53 m, so the untouched maximum of 16 is refused against a limit of 12.
  const BrokenMap cases[] = {
      {"too many floors", "/floors/max", 45, "maps.json: maps[1].floors.max: expected an integer from 3 to 30, got 45"},
      {"fewer floors at most than at least", "/floors/max", 2,
       "maps.json: maps[1].floors.max: expected an integer from 3 to 30, got 2"},
      {"missing seed", "/seed", nullptr, "maps.json: maps[1].seed: missing, expected an integer from 0 to 2147483647"},
      {"missing street", "/street", nullptr, "maps.json: maps[1].street: missing, expected an object"},
      {"sea as a word", "/street/sea", "yes", R"(maps.json: maps[1].street.sea: expected true or false, got "yes")"},
      {"street ends too near the centre", "/street/limitXTo", -45,
       "maps.json: maps[1].street.limitXTo: expected a number from -40 to 100, got -45"},
      {"unknown facade", "/facades/1", "gothic",
       R"(maps.json: maps[1].facades[1]: expected one of "curtain", "banded", "punched", got "gothic")"},
      {"colour as a number", "/palette/0", 255,
       R"(maps.json: maps[1].palette[0]: expected a colour written "#rrggbb", got 255)"},
      {"more buildings than the street holds", "/buildings/max", 20,
       "maps.json: maps[1].buildings.max: expected an integer from 10 to 16, got 20"},
      {"wider minimum leaves room for fewer", "/footprint/width/min", 8,
       "maps.json: maps[1].buildings.max: expected an integer from 10 to 12, got 16"},
  };
  for (const BrokenMap& c : cases) {
    SCOPED_TRACE(c.what);
    json broken = SmallMap();
    const json::json_pointer field(c.field);
    if (c.value.is_null()) {
      // Erasing by key works on the enclosing object, hence the parent pointer; for "/seed" that
      // is the map itself. A case with a null value must therefore name an object's member, not an
      // array element.
      broken[field.parent_pointer()].erase(field.back());
    } else {
      broken[field] = c.value;
    }
    // The broken map comes second, so the message must say which one it is.
    EXPECT_EQ(ErrorOf(json{{"maps", {SmallMap(), broken}}}), c.message);
  }
}

TEST(MapSettingsTest, ShippedMapsLoadAndDiffer) {
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  ASSERT_GE(maps.size(), 6u);
  // Sets drop duplicates, so a repeated name or seed leaves the set smaller than the list of maps.
  std::set<std::string> names;
  std::set<std::uint32_t> seeds;
  bool sea = false;
  for (const MapSettings& map : maps) {
    names.insert(map.name);
    seeds.insert(map.seed);
    sea = sea || map.street.sea;
  }
  EXPECT_EQ(names.size(), maps.size());
  EXPECT_EQ(seeds.size(), maps.size());
  EXPECT_TRUE(sea) << "no map lies by the sea";
}

}  // namespace
}  // namespace content
