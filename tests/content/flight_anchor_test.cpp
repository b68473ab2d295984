#include "content/flight_anchor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/assets.hpp"
#include "content/city_framing.hpp"
#include "content/city_generator.hpp"
#include "content/ui/level_hud.hpp"

namespace content {
namespace {

using platform::Vec3;

constexpr float kFieldOfView = 50.0f;
constexpr float kAspect = 16.0f / 9.0f;
// Steps along a flight at which its place in the picture is checked, world units.
constexpr float kStride = 0.5f;
// Room kept between a plane's middle and the counters, GL units: the plane's own size.
constexpr float kPlaneRoom = 0.03f;

// The pictures the maps are played in: the view is framed at 16:9 and a wider one shows more on
// the sides.
struct Picture {
  const char* name;
  float aspect;
};
constexpr Picture kPictures[] = {{"16:9", 1280.0f / 720.0f}, {"21:9", 2400.0f / 1080.0f}};

// Every shipped map, by name: each one is checked.
constexpr const char* kMapNames[] = {"Downtown", "Harbour", "Suburb", "Old Town", "Industrial Park", "Skyline"};

// A bomber's tuned numbers, as shipped.
struct Bomber {
  std::array<float, 2> limitX{}, limitY{};
  float resetHeight = 0.0f;
  // How far past the point over its target the plane flies before its last release.
  float runPast = 0.0f;
};

Bomber ReadBomber(const std::string& name) {
  const FieldReader record = LoadDataFile(AssetPath("traps.json")).Field(name);
  const auto span = [&record](const char* key) {
    const std::vector<FieldReader> ends = record.Field(key).Items(2, 2);
    return std::array<float, 2>{ends[0].Float(-100.0f, 100.0f), ends[1].Float(-100.0f, 100.0f)};
  };
  float runPast = 0.0f;
  const std::vector<std::string> keys = record.Keys();
  if (std::find(keys.begin(), keys.end(), "DropBombPosition") != keys.end()) {
    // Releases from the fourth on fall as the plane moves away from the point.
    const std::vector<FieldReader> releases = record.Field("DropBombPosition").Items(0, 64);
    for (std::size_t k = 3; k < releases.size(); ++k) runPast = std::max(runPast, releases[k].Float(0.0f, 1000.0f));
  }
  return {span("LimitX"), span("LimitY"), record.Field("HeighToReset").Float(0.0f, 1000.0f), runPast};
}

// The counters' strip over the level at `aspect`, GL units, grown by `room` on every side.
platform::Rect CounterStrip(float aspect, float room) {
  const platform::Rect percent = ui::ScreenRectOf(ui::kPercentPlace, aspect);
  const platform::Rect combo = ui::ScreenRectOf(ui::kComboPlace, aspect);
  return {glm::min(percent.min, combo.min) - room, glm::max(percent.max, combo.max) + room};
}

const MapSettings& MapNamed(const std::vector<MapSettings>& maps, const std::string& name) {
  const auto it = std::find_if(maps.begin(), maps.end(), [&name](const MapSettings& map) { return map.name == name; });
  EXPECT_NE(it, maps.end()) << name << " is not shipped";
  return it == maps.end() ? maps.front() : *it;
}

float TallestRoof(const CityLayout& city) {
  float roof = 0.0f;
  for (const BuildingLayout& building : city.buildings) roof = std::max(roof, building.GetBounds().Max().y);
  return roof;
}

// Where a world point shows in `view`'s picture of `aspect`, in GL's -1..1 units; w is its depth.
platform::Vec4 Seen(const city::CameraView& view, Vec3 point, float aspect = kAspect) {
  const platform::Vec4 clip = glm::perspective(glm::radians(kFieldOfView), aspect, 0.3f, 2000.0f) *
                              glm::lookAt(view.position, view.target, Vec3(0.0f, 1.0f, 0.0f)) * platform::Vec4(point, 1.0f);
  return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, clip.w};
}

// On every shipped map and in every picture, a bomber launched from each corner of its start
// limits toward the middle of the city flies level clear of the tallest roof, below the height at
// which it climbs back to the pool, and in the picture from its start to its last release past the
// point over its target: inside the sides, above the bottom edge, under the top edge, and never
// behind the counters' strip, where neither it nor the bombs under it would be seen.
TEST(FlightAnchorTest, EveryMapsBomberRunCrossesThePictureOverTheRoofsClearOfTheCounters) {
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  for (const char* trap : {"DropBombs", "DropClusterBomb"}) {
    const Bomber bomber = ReadBomber(trap);
    for (const char* name : kMapNames) {
      const CityLayout city = GenerateCity(MapNamed(maps, name));
      const city::CameraView view = FrameCity(city, kFieldOfView, kAspect);
      const float roof = TallestRoof(city);
      for (const Picture& picture : kPictures) {
        SCOPED_TRACE(std::string(trap) + " on " + name + " at " + picture.name);
        const platform::Rect strip = CounterStrip(picture.aspect, kPlaneRoom);
        for (const float x : bomber.limitX) {
          for (const float y : bomber.limitY) {
            const Vec3 start = view.anchor + Vec3(x, y, 0.0f);
            EXPECT_GT(start.y, roof + 1.0f) << "the lane clears the tallest roof";
            EXPECT_LT(start.y, bomber.resetHeight) << "the plane climbs away before it goes back to the pool";
            const Vec3 over{view.target.x, start.y, view.target.z};
            const Vec3 heading = glm::normalize(over - start);
            const float length = glm::length(over - start) + bomber.runPast;
            float low = 1e9f, high = -1e9f, side = 0.0f;
            int behindCounters = 0;
            for (float along = 0.0f; along <= length; along += kStride) {
              const platform::Vec4 seen = Seen(view, start + heading * along, picture.aspect);
              ASSERT_GT(seen.w, 0.0f) << "in front of the camera";
              low = std::min(low, seen.y);
              high = std::max(high, seen.y);
              side = std::max(side, std::abs(seen.x));
              if (strip.Contains({seen.x, seen.y})) ++behindCounters;
            }
            EXPECT_GE(low, -1.0f) << "starts at or above the bottom edge";
            EXPECT_LE(high, 1.0f - kPlaneRoom) << "over the target under the top edge";
            EXPECT_LE(side, 1.0f - kPlaneRoom);
            EXPECT_EQ(behindCounters, 0) << "steps of the run behind the counters, the highest at " << high;
          }
        }
      }
    }
  }
}

// On every shipped map and in every picture, the top of the city's tallest tower, the first thing a
// player aims at, shows in the picture and is not covered by the counters' strip.
TEST(FlightAnchorTest, TheCountersLeaveEveryMapsTallestTowerInSight) {
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  for (const char* name : kMapNames) {
    const CityLayout city = GenerateCity(MapNamed(maps, name));
    ASSERT_FALSE(city.buildings.empty()) << name;
    const city::CameraView view = FrameCity(city, kFieldOfView, kAspect);
    const auto tallest = std::max_element(city.buildings.begin(), city.buildings.end(), [](const BuildingLayout& a, const BuildingLayout& b) {
      return a.GetBounds().Max().y < b.GetBounds().Max().y;
    });
    const platform::Bounds box = tallest->GetBounds();
    for (const Picture& picture : kPictures) {
      SCOPED_TRACE(std::string(name) + " at " + picture.name);
      const platform::Rect strip = CounterStrip(picture.aspect, 0.0f);
      // The roof's middle and its four corners.
      for (const platform::Vec2 sign : {platform::Vec2(0.0f), platform::Vec2(-1.0f, -1.0f), platform::Vec2(-1.0f, 1.0f),
                                        platform::Vec2(1.0f, -1.0f), platform::Vec2(1.0f, 1.0f)}) {
        const Vec3 top = box.center + Vec3(sign.x * box.extents.x, box.extents.y, sign.y * box.extents.z);
        const platform::Vec4 seen = Seen(view, top, picture.aspect);
        EXPECT_LE(std::abs(seen.x), 1.0f);
        EXPECT_LE(seen.y, 1.0f);
        EXPECT_FALSE(strip.Contains({seen.x, seen.y})) << "the roof shows at " << seen.x << ", " << seen.y << " under the counters";
      }
    }
  }
}

// The anchor follows each map's own geometry: a little under its tallest roof, on the camera's
// line across the city, between the camera and the city; and a map whose roofs stand taller puts
// it higher.
TEST(FlightAnchorTest, TheAnchorStandsUnderEachMapsTallestRoofBetweenTheCameraAndTheCity) {
  float lowest = 1e9f, highest = -1e9f;
  for (const MapSettings& map : ReadMaps(LoadDataFile(AssetPath("maps.json")))) {
    SCOPED_TRACE(map.name);
    const CityLayout city = GenerateCity(map);
    const city::CameraView view = FrameCity(city, kFieldOfView, kAspect);
    const float roof = TallestRoof(city);
    EXPECT_LT(view.anchor.y, roof);
    EXPECT_GT(view.anchor.y, roof - 10.0f);
    EXPECT_FLOAT_EQ(view.anchor.x, view.position.x);
    EXPECT_GT(view.anchor.z, view.position.z);
    EXPECT_LT(view.anchor.z, view.target.z);
    EXPECT_NEAR(Seen(view, view.anchor).y, -1.0f, 1e-3f) << "on the picture's bottom edge";
    lowest = std::min(lowest, view.anchor.y);
    highest = std::max(highest, view.anchor.y);
  }
  EXPECT_GT(highest - lowest, 50.0f) << "one anchor height for maps of very different heights";
}

}  // namespace
}  // namespace content
