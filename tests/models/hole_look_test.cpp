// The holes must read from the level's own view: seen by map 0's camera, framed far back so that
// the whole city shows, a hole opened at its full size on the front of the city has to span a fair
// part of a 1280x720 picture, not a dark speck.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/assets.hpp"
#include "content/city_framing.hpp"
#include "content/city_generator.hpp"
#include "content/map_settings.hpp"
#include "content/models/black_hole_models.hpp"
#include "content/trap_tuning.hpp"
#include "models/sky_models_fixture.hpp"
#include "platform/core/game_object.hpp"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

// As the level's camera is made.
constexpr float kFieldOfView = 50.0f;
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
// Fewest pixels a hole spans each way to read at a glance from the far end of the street.
constexpr float kReadablePixels = 80.0f;

// A hole of `radius` under `parent`, shown and at its full size.
using HoleMaker = std::function<GameObject&(GameObject& parent, float radius)>;

GameObject& FullSizeHole(GameObject& parent, float radius) {
  GameObject& hole = BuildBlackHole(parent);
  hole.GetChild(1)->SetLocalScale(Vec3(2.0f * radius));
  return hole;
}

// The pixels the box `bounds` spans across and up on the picture of a camera at `view`.
platform::Vec2 PixelSpan(const platform::Bounds& bounds, const city::CameraView& view) {
  const platform::Mat4 clip = glm::perspective(glm::radians(kFieldOfView), kWidth / kHeight, 0.3f, 2000.0f) *
                              glm::lookAt(view.position, view.target, Vec3(0.0f, 1.0f, 0.0f));
  platform::Vec2 low(1e9f);
  platform::Vec2 high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    const platform::Vec4 p = clip * platform::Vec4(bounds.center + sign * bounds.extents, 1.0f);
    const platform::Vec2 at = platform::Vec2(p.x, p.y) / p.w;
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return (high - low) * 0.5f * platform::Vec2(kWidth, kHeight);
}

class HoleLookTest : public test_support::SkyModelsTest {};

TEST_F(HoleLookTest, EveryHoleAtItsFullSizeOnTheFrontOfMapZeroSpansAFairPartOfTheLevelsPicture) {
  const CityLayout city = GenerateCity(ReadMaps(LoadDataFile(AssetPath("maps.json"))).front());
  ASSERT_FALSE(city.buildings.empty());
  const city::CameraView view = FrameCity(city, kFieldOfView, kWidth / kHeight);
  // The front building nearest the camera, halfway up: where a tap in the tour lands.
  const BuildingLayout& front = *std::min_element(city.buildings.begin(), city.buildings.end(),
                                                  [&view](const BuildingLayout& a, const BuildingLayout& b) {
                                                    return glm::distance(a.position, view.position) <
                                                           glm::distance(b.position, view.position);
                                                  });
  const platform::Bounds target = front.GetBounds();
  const Vec3 at = target.center - Vec3(0.0f, 0.0f, target.extents.z);

  const TrapTuningFile tuning = LoadTrapTuning();
  const auto radius = [&tuning](const char* trap, const char* field) {
    return tuning.For(trap).Field(field).Float(0.0f, 100.0f);
  };
  const struct {
    const char* name;
    float radius;
    HoleMaker make;
  } cases[] = {
      {"black hole", radius("BlackHole", "RadiusMax"), FullSizeHole},
      {"finger hole", radius("BlackHoleControl", "RadiusMax"), FullSizeHole},
      {"pair's entry", radius("BlackHoleDuo", "Radius"), BuildBlackHoleEntry},
      {"pair's exit", radius("BlackHoleDuo", "Radius"), BuildBlackHoleExit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& hole = c.make(pool, c.radius);
    hole.SetPosition(at);
    hole.SetActive(true);
    Frames(1);
    const platform::Vec2 span = PixelSpan(test_support::DrawnBounds(hole), view);
    EXPECT_GE(std::min(span.x, span.y), kReadablePixels) << span.x << " x " << span.y << " pixels";
  }
}

}  // namespace
}  // namespace content
