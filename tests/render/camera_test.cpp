/*
 * Checks a camera's conversions between world and screen in both directions, and which camera
 * counts as the main one. Screen points hold pixels in x and y, with y growing upward, and the
 * depth in front of the camera in z.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    eye.SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetPixelSize({800.0f, 600.0f});
  }
  // Declaration order matters: the render system is in the world before the camera component is
  // created.
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr, nullptr);
  GameObject& eye = world.GetActiveScene().CreateObject("eye");
  Camera& camera = eye.AddComponent<Camera>();
};

TEST_F(CameraTest, TheGameAxesLandOnTheScreenAsDrawn) {
  // Looking along +Z from negative Z: +X is right, +Y up, farther is deeper.
  const Vec3 ahead = camera.WorldToScreenPoint({0, 0, 0});
  // The origin lies on the view axis, so it lands in the middle of 800 by 600, 10 units from the
  // eye at z = -10.
  EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 400.0f);
  EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, 300.0f);
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 5}).z, 15.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenToRayAndWorldToScreenAgree) {
  struct Case {
    Vec3 eyePosition;
    Vec3 eyeEuler;
    Vec3 world;
  };
  const Case cases[] = {
      {{0, 0, -10}, {0, 0, 0}, {3, -2, 5}},
      {{-4, 16, -46}, {20, 10, 0}, {-20, 2, 12}},
      {{5, 3, 2}, {-15, 200, 5}, {1, 4, -12}},
  };
  for (const Case& c : cases) {
    eye.SetPosition(c.eyePosition);
    eye.SetEuler(c.eyeEuler);
    const Vec3 screen = camera.WorldToScreenPoint(c.world);
    ASSERT_GT(screen.z, 0.0f) << "the point must be in front";
    const Ray ray = camera.ScreenPointToRay(Vec2(screen));
    // The ray through the point's pixel passes through the point.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    // For a unit direction, `along` marks the ray's nearest point to the target, so this length is
    // how far the ray misses it.
    EXPECT_LT(glm::length(ray.GetPoint(along) - c.world), 1e-3f);
    // The ray used only x and y; here the depth kept in z picks the point along it.
    EXPECT_LT(glm::length(camera.ScreenToWorldPoint(screen) - c.world), 1e-3f);
  }
}

TEST_F(CameraTest, TheTaggedCameraIsTheMainOne) {
  GameObject& other = world.GetActiveScene().CreateObject("other");
  Camera& second = other.AddComponent<Camera>();
  // With no tag set, the camera created first is chosen; a tag outranks that, but only while its
  // object is active.
  EXPECT_EQ(Camera::GetMain(world), &camera);
  other.SetTag(Camera::kMainTag);
  EXPECT_EQ(Camera::GetMain(world), &second);
  other.SetActive(false);
  EXPECT_EQ(Camera::GetMain(world), &camera);
}

}  // namespace
}  // namespace platform
