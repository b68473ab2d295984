#include "content/flight_anchor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/assets.hpp"
#include "content/city_framing.hpp"
#include "content/city_generator.hpp"

namespace content {
namespace {

using platform::Vec3;

constexpr float kFieldOfView = 50.0f;
constexpr float kAspect = 16.0f / 9.0f;
// Steps along a flight at which its place in the picture is checked, world units.
constexpr float kStride = 0.5f;

// A bomber's tuned numbers, as shipped.
struct Bomber {
  std::array<float, 2> limitX{}, limitY{};
  float resetHeight = 0.0f;
};

Bomber ReadBomber(const std::string& name) {
  const FieldReader record = LoadDataFile(AssetPath("traps.json")).Field(name);
  const auto span = [&record](const char* key) {
    const std::vector<FieldReader> ends = record.Field(key).Items(2, 2);
    return std::array<float, 2>{ends[0].Float(-100.0f, 100.0f), ends[1].Float(-100.0f, 100.0f)};
  };
  return {span("LimitX"), span("LimitY"), record.Field("HeighToReset").Float(0.0f, 1000.0f)};
}

float TallestRoof(const CityLayout& city) {
  float roof = 0.0f;
  for (const BuildingLayout& building : city.buildings) roof = std::max(roof, building.GetBounds().Max().y);
  return roof;
}

// Where a world point shows in `view`'s picture, in GL's -1..1 units; w is its depth.
platform::Vec4 Seen(const city::CameraView& view, Vec3 point) {
  const platform::Vec4 clip = glm::perspective(glm::radians(kFieldOfView), kAspect, 0.3f, 2000.0f) *
                              glm::lookAt(view.position, view.target, Vec3(0.0f, 1.0f, 0.0f)) * platform::Vec4(point, 1.0f);
  return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w, clip.w};
}

// On every shipped map, a bomber launched from each corner of its start limits toward the middle of
// the city flies level clear of the tallest roof, below the height at which it climbs back to the
// pool, and in the picture from its start to the point over its target: inside the sides, above
// the bottom edge and under the top edge.
TEST(FlightAnchorTest, EveryMapsBomberRunCrossesThePictureOverTheRoofs) {
  for (const char* trap : {"DropBombs", "DropClusterBomb"}) {
    const Bomber bomber = ReadBomber(trap);
    for (const MapSettings& map : ReadMaps(LoadDataFile(AssetPath("maps.json")))) {
      SCOPED_TRACE(std::string(trap) + " on " + map.name);
      const CityLayout city = GenerateCity(map);
      const city::CameraView view = FrameCity(city, kFieldOfView, kAspect);
      const float roof = TallestRoof(city);
      for (const float x : bomber.limitX) {
        for (const float y : bomber.limitY) {
          const Vec3 start = view.anchor + Vec3(x, y, 0.0f);
          EXPECT_GT(start.y, roof + 1.0f) << "the lane clears the tallest roof";
          EXPECT_LT(start.y, bomber.resetHeight) << "the plane climbs away before it goes back to the pool";
          const Vec3 over{view.target.x, start.y, view.target.z};
          const float length = glm::length(over - start);
          float low = 1e9f, high = -1e9f, side = 0.0f;
          for (float along = 0.0f; along <= length; along += kStride) {
            const platform::Vec4 seen = Seen(view, start + (over - start) * (along / length));
            ASSERT_GT(seen.w, 0.0f) << "in front of the camera";
            low = std::min(low, seen.y);
            high = std::max(high, seen.y);
            side = std::max(side, std::abs(seen.x));
          }
          EXPECT_GE(low, -1.0f) << "starts at or above the bottom edge";
          EXPECT_LE(high, 1.0f) << "over the target under the top edge";
          EXPECT_LE(side, 1.0f);
        }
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
