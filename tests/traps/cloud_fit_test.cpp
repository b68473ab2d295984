#include "traps/cloud_fit.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"

namespace traps {
namespace {

using platform::Vec3;

class CloudFitTest : public ::testing::Test {
 protected:
  CloudFitTest() { camera.SetPixelSize({1280.0f, 720.0f}); }
  /// Stands the camera at `position` looking at `target`.
  void Look(Vec3 position, Vec3 target) {
    eye.SetPosition(position);
    eye.LookAt(target);
  }
  /// The screen height (GL's -1 to 1) of `point`.
  float ScreenHeight(Vec3 point) const { return camera.WorldToScreenPoint(point).y / 360.0f - 1.0f; }

  platform::World world;
  platform::RenderSystem& render = world.AddSystem<platform::RenderSystem>(nullptr, nullptr, nullptr);
  platform::GameObject& eye = world.GetActiveScene().CreateObject("eye");
  platform::Camera& camera = eye.AddComponent<platform::Camera>();
};

// The height found is the one the camera draws on the asked line, from near and far, level or
// looking down, over the middle of the picture or off to its side.
TEST_F(CloudFitTest, TheHeightSeenAboveAPointIsDrawnOnTheAskedLine) {
  const struct {
    Vec3 eye, target, base;
    float line;
  } cases[] = {
      {{0, 10, 60}, {0, 10, 0}, {0, 0, 0}, 0.8f},
      {{0, 10, 60}, {0, 10, 0}, {15, 0, -20}, 0.5f},
      {{-50, 120, 150}, {-50, 20, 0}, {-50, 0, 0}, 0.8f},
      {{-50, 120, 150}, {-50, 20, 0}, {-30, 0, 10}, -0.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " above x " << c.base.x);
    Look(c.eye, c.target);
    const float height = HeightSeenAbove(camera, c.base, c.line);
    ASSERT_GT(height, 0.0f);
    EXPECT_NEAR(ScreenHeight(c.base + Vec3(0.0f, height, 0.0f)), c.line, 1e-3f);
  }
}

TEST_F(CloudFitTest, ACloudIsScaledToReachTheLineAndNoLargerThanAllowed) {
  Look({0, 10, 60}, {0, 10, 0});
  const float height = HeightSeenAbove(camera, Vec3(0.0f), 0.8f);
  EXPECT_NEAR(CloudFit(camera, Vec3(0.0f), height / 2.0f, 0.8f, 5.0f), 2.0f, 1e-4f);
  EXPECT_NEAR(CloudFit(camera, Vec3(0.0f), height * 2.0f, 0.8f, 5.0f), 0.5f, 1e-4f);
  EXPECT_EQ(CloudFit(camera, Vec3(0.0f), height / 10.0f, 0.8f, 5.0f), 5.0f);
  EXPECT_EQ(CloudFit(camera, Vec3(0.0f), 0.0f, 0.8f, 5.0f), 5.0f) << "nothing that rises needs shrinking";
}

// Looking straight down, what rises comes toward the eye and runs out from the picture's middle:
// on the half of the picture the line is on it reaches it, on the other half never.
TEST_F(CloudFitTest, SeenFromStraightAboveACloudReachesTheLineOnlyOnItsSide) {
  eye.SetPosition({0.0f, 100.0f, 0.0f});
  eye.SetEuler({90.0f, 0.0f, 0.0f});
  int reached = 0;
  for (const Vec3 base : {Vec3(0.0f, 0.0f, 20.0f), Vec3(0.0f, 0.0f, -20.0f)}) {
    const float height = HeightSeenAbove(camera, base, 0.8f);
    if (ScreenHeight(base) > 0.0f) {
      ++reached;
      EXPECT_NEAR(ScreenHeight(base + Vec3(0.0f, height, 0.0f)), 0.8f, 1e-3f);
    } else {
      EXPECT_EQ(CloudFit(camera, base, 40.0f, 0.8f, 5.0f), 5.0f) << "it never reaches the line";
    }
  }
  EXPECT_EQ(reached, 1);
}

}  // namespace
}  // namespace traps
