// A point light drawn by the real GL backend lights the ground around it and nothing beyond its
// range, and the lowest quality level, the software renderer's, leaves it out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/point_light.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "support/offscreen_pictures.hpp"

namespace platform {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

class PointLightPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    presentation = test_support::InstallOffscreen(world, kWidth, kHeight);
    ASSERT_NE(presentation, nullptr);
    if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
    Scene& scene = world.GetActiveScene();
    GameObject& eye = scene.CreateObject("camera");
    eye.SetPosition({0, 10, -10});
    eye.SetEuler({45, 0, 0});
    eye.AddComponent<Camera>();
    GameObject& sun = scene.CreateObject("sun");
    sun.SetEuler({60, 30, 0});
    sun.AddComponent<Light>().SetIntensity(0.3f);
    // Wide grey ground, dim enough under the sun for a light to show on it.
    const auto grey = std::make_shared<Material>();
    grey->color = {0.35f, 0.35f, 0.35f, 1.0f};
    GameObject& ground = scene.CreateObject("ground");
    ground.SetLocalScale({60.0f, 0.2f, 60.0f});
    ground.AddComponent<MeshFilter>(MakeBoxMesh());
    ground.AddComponent<MeshRenderer>(grey);
    fire = &scene.CreateObject("fire");
    fire->SetPosition({0, 1, 0});
    PointLight& light = fire->AddComponent<PointLight>();
    light.SetColor({1.0f, 0.6f, 0.3f});
    light.SetIntensity(2.0f);
    light.SetRange(4.0f);
  }
  void TearDown() override { presentation.reset(); }

  // The next frame's picture.
  std::vector<std::uint8_t> Shoot() {
    const std::string path = (std::filesystem::temp_directory_path() / "destroy-point-light-picture.png").string();
    presentation->GetRender().RequestScreenshot(path);
    world.Step(1.0f / 60.0f);
    std::optional<Picture> picture = ReadPng(path);
    std::filesystem::remove(path);
    return picture.has_value() ? picture->rgba : std::vector<std::uint8_t>{};
  }

  World world;
  std::unique_ptr<Presentation> presentation;
  GameObject* fire = nullptr;
};

// The red channel of the pixel at (x, y).
int Red(const std::vector<std::uint8_t>& rgba, int x, int y) { return rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4]; }

TEST_F(PointLightPictureTest, AFireLightsTheGroundNearItAboveTheLowestLevel) {
  const struct {
    int level;
    bool lit;
  } cases[] = {{2, true}, {5, true}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("quality level " + std::to_string(c.level));
    presentation->GetDevice().SetQualityLevel(c.level);
    fire->SetActive(false);
    const std::vector<std::uint8_t> dark = Shoot();
    fire->SetActive(true);
    const std::vector<std::uint8_t> lit = Shoot();
    ASSERT_EQ(dark.size(), lit.size());
    ASSERT_FALSE(dark.empty());
    // The ground under the light (the middle of the picture) and far outside its range (a corner).
    const int under = Red(lit, kWidth / 2, kHeight / 2) - Red(dark, kWidth / 2, kHeight / 2);
    if (c.lit) {
      EXPECT_GT(under, 30);
    } else {
      EXPECT_EQ(under, 0);
    }
    EXPECT_EQ(Red(lit, 4, kHeight - 4), Red(dark, 4, kHeight - 4));
  }
}

}  // namespace
}  // namespace platform
