#include "content/city_framing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/assets.hpp"
#include "content/city_generator.hpp"

namespace content {
namespace {

using platform::Vec3;

constexpr float kFieldOfView = 50.0f;

// The screen box, in GL's -1..1 units, of every building corner seen from `view`.
struct ScreenBox {
  float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
};

ScreenBox Project(const CityLayout& city, const city::CameraView& view, float aspect) {
  const platform::Mat4 clip = glm::perspective(glm::radians(kFieldOfView), aspect, 0.3f, 2000.0f) *
                              glm::lookAt(view.position, view.target, Vec3(0.0f, 1.0f, 0.0f));
  ScreenBox box;
  for (const BuildingLayout& building : city.buildings) {
    const platform::Bounds b = building.GetBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
      const platform::Vec4 p = clip * platform::Vec4(b.center + sign * b.extents, 1.0f);
      EXPECT_GT(p.w, 0.0f) << "a corner behind the camera";
      box = {std::min(box.left, p.x / p.w), std::max(box.right, p.x / p.w), std::min(box.low, p.y / p.w),
             std::max(box.high, p.y / p.w)};
    }
  }
  return box;
}

// Every shipped map, at 16:9 and wider: all of the city inside the band (clear of the trap bar;
// only the towers of a city taller than the band rise past it, and no higher than the counter),
// filling it on at least one axis, not a thin strip under a wide sky, and at least the middle half
// of the picture's width, not a column in the middle of it.
TEST(CityFramingTest, EveryMapFillsTheBandAtEveryLandscapeAspect) {
  const FramingBand band;
  constexpr float kSlack = 0.01f;
  for (const MapSettings& map : ReadMaps(LoadDataFile(AssetPath("maps.json")))) {
    const CityLayout city = GenerateCity(map);
    const city::CameraView view = FrameCity(city, kFieldOfView, 16.0f / 9.0f, band);
    for (const float aspect : {16.0f / 9.0f, 2560.0f / 1080.0f}) {
      SCOPED_TRACE(map.name + " at aspect " + std::to_string(aspect));
      const ScreenBox box = Project(city, view, aspect);
      EXPECT_GE(box.low, band.bottom - kSlack);
      EXPECT_LE(box.high, band.crown + kSlack);
      if (box.high > band.top + kSlack) {
        EXPECT_NEAR(box.low, band.bottom, kSlack) << "a tall city stands on the band's bottom";
      }
      EXPECT_GE(box.left, -band.side - kSlack);
      EXPECT_LE(box.right, band.side + kSlack);
      if (aspect < 1.8f) {
        const bool tall = box.high - box.low >= 0.9f * (band.top - band.bottom);
        const bool wide = box.right - box.left >= 0.9f * 2.0f * band.side;
        EXPECT_TRUE(tall || wide) << "spans " << box.right - box.left << " x " << box.high - box.low;
        EXPECT_GE(box.right - box.left, 1.0f) << "the city is a column in the middle of the picture";
      }
    }
  }
}

}  // namespace
}  // namespace content
