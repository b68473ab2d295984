// The thunderstorm over each map's city, as the level's camera shows it: its clouds hang over the
// tallest roof and nothing of them stands between the camera and a bolt striking the city, while
// the bolts reach up to them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "city/building_control.hpp"
#include "city/map_control.hpp"
#include "content/models/lightning_models.hpp"
#include "content/scenes/pointer_play.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/screen_tour.hpp"
#include "traps/storm_control.hpp"

namespace {

using test_support::GameScreens;

// The box round the storm's clouds.
platform::Bounds CloudBox(const traps::StormControl& storm) {
  const platform::GameObject* clouds = storm._FX->Find("Clouds");
  if (clouds == nullptr) return {};
  return clouds->GetComponent<platform::MeshRenderer>()->GetBounds();
}

// Whether the straight line from `from` to `to` passes through `box`.
bool Crosses(platform::Vec3 from, platform::Vec3 to, const platform::Bounds& box) {
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = from[axis];
    const float run = to[axis] - start;
    const float low = box.Min()[axis];
    const float high = box.Max()[axis];
    if (std::abs(run) < 1e-6f) {
      if (start < low || start > high) return false;
      continue;
    }
    const float a = (low - start) / run;
    const float b = (high - start) / run;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave;
}

// The highest roof of the city in play.
float TallestRoof() {
  float top = 0.0f;
  for (const city::BuildingControl* building : content::BuildingsInPlay()) {
    std::vector<platform::MeshRenderer*> parts;
    building->GetGameObject().GetComponentsInChildren(parts, true);
    for (const platform::MeshRenderer* part : parts) top = std::max(top, part->GetBounds().Max().y);
  }
  return top;
}

TEST(StormOverTheCityTest, TheCloudsHangOverTheRoofsAndTheCameraSoTheBoltsAreSeen) {
  const char* const cases[] = {"Downtown", "Harbour", "Suburb", "Old Town", "Industrial Park", "Skyline"};
  GameScreens g;
  test_support::Restore(g, true);
  const traps::StormControl& storm = *traps::StormControl::ins;
  ASSERT_NE(storm._FX, nullptr);
  const platform::Bounds clouds = CloudBox(storm);
  const float underside = clouds.Min().y;
  // A bolt strikes the street and runs up to the clouds; it may be tilted a little, so it need
  // only come near their underside.
  EXPECT_GE(content::kBoltHeight, underside - 5.0f) << "the bolts reach the clouds";
  const platform::Camera& camera = *platform::Camera::GetMain(g.world);
  for (int map = 0; map < static_cast<int>(std::size(cases)); ++map) {
    SCOPED_TRACE(cases[map]);
    city::MapControl::ins->LoadMap(map);
    g.Step(GameScreens::kSettleFrames);
    EXPECT_GT(underside, TallestRoof()) << "the clouds hang over the city, not among its towers";
    // Where a bolt may strike, at the corners and the middle of the storm's box, and up each bolt
    // more than half the way to the clouds: only its top, going into them, may be hidden.
    const platform::Vec3 eye = camera.GetGameObject().GetPosition();
    const float xs[] = {storm._LimitX[0], 0.5f * (storm._LimitX[0] + storm._LimitX[1]), storm._LimitX[1]};
    const float zs[] = {storm._LimitZ[0], 0.5f * (storm._LimitZ[0] + storm._LimitZ[1]), storm._LimitZ[1]};
    for (const float x : xs) {
      for (const float z : zs) {
        for (const float up : {0.0f, 0.3f, 0.6f}) {
          const platform::Vec3 point{x, up * underside, z};
          EXPECT_FALSE(Crosses(eye, point, clouds)) << "the clouds hide the bolt at " << x << ", " << point.y << ", " << z;
        }
      }
    }
  }
}

}  // namespace
