// A frame with neither sun shadows nor point lights is drawn by the real GL backend with its lean
// lit programs: the picture must be the one the full programs draw when their lights add nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/texture.hpp"
#include "support/offscreen_pictures.hpp"

namespace platform {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

// A 2x2 chequer of two colours, tiled: a textured face shows whether the texture is sampled.
std::shared_ptr<Texture> Chequer() {
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 2;
  texture->repeat = true;
  texture->smooth = false;
  texture->pixels = {250, 40, 40, 255, 40, 40, 250, 255, 40, 40, 250, 255, 250, 40, 40, 255};
  return texture;
}

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
  return largest;
}

TEST(LeanLitPictureTest, AFrameWithoutLightsLooksAsTheFullProgramsDrawIt) {
  World world;
  const std::unique_ptr<Presentation> presentation = test_support::InstallOffscreen(world, kWidth, kHeight);
  ASSERT_NE(presentation, nullptr);
  if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
  Scene& scene = world.GetActiveScene();
  GameObject& eye = scene.CreateObject("camera");
  eye.SetPosition({0, 3, -9});
  eye.SetEuler({12, 0, 0});
  eye.AddComponent<Camera>();
  GameObject& sun = scene.CreateObject("sun");
  sun.SetEuler({50, 30, 0});
  sun.AddComponent<Light>();
  // Plain, tinted, glowing and textured boxes at several distances, so that the ambient, the sun,
  // the emission, the texture and the fog all show in the picture.
  struct Look {
    Vec4 color;
    Vec3 emission;
    bool textured;
  };
  const Look looks[] = {{{1, 1, 1, 1}, {0, 0, 0}, false},
                        {{0.9f, 0.5f, 0.2f, 1}, {0, 0, 0}, false},
                        {{0.3f, 0.3f, 0.8f, 1}, {0.2f, 0.1f, 0}, false},
                        {{1, 1, 1, 1}, {0, 0, 0}, true},
                        {{0.6f, 0.9f, 0.6f, 0.5f}, {0, 0, 0}, false}};
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i);
    auto material = std::make_shared<Material>();
    material->color = looks[i].color;
    material->emission = looks[i].emission;
    if (looks[i].textured) material->texture = Chequer();
    GameObject& box = scene.CreateObject("box");
    box.SetPosition({2.2f * f - 4.4f, 0.4f * f, 6.0f * f});
    box.SetEuler({17.0f * f + 10.0f, 29.0f * f + 5.0f, 0.0f});
    box.SetLocalScale(Vec3(1.0f + 0.5f * f));
    box.AddComponent<MeshFilter>(MakeBoxMesh());
    box.AddComponent<MeshRenderer>(material);
  }
  RenderSettings& settings = presentation->GetRender().GetSettings();
  settings.fog = true;
  settings.fogStart = 5.0f;
  settings.fogEnd = 40.0f;
  presentation->GetDevice().SetQualityLevel(0);
  world.Step(1.0f / 60.0f);
  FrameData frame = presentation->GetRender().GetFrame();
  ASSERT_TRUE(frame.hasCamera);
  ASSERT_FALSE(frame.shadows);
  ASSERT_TRUE(frame.pointLights.empty());
  const std::unique_ptr<RenderBackend> backend = gl::CreateBackend();
  ASSERT_NE(backend, nullptr);

  backend->Render(frame);
  std::vector<std::uint8_t> lean;
  ASSERT_TRUE(backend->ReadPixels(kWidth, kHeight, lean));
  // A light far behind the camera, reaching nothing, takes the full programs and adds no light.
  frame.pointLights.push_back({frame.cameraPosition - Vec3(0, 0, 500), 1.0f, Vec3(5.0f)});
  backend->Render(frame);
  std::vector<std::uint8_t> full;
  ASSERT_TRUE(backend->ReadPixels(kWidth, kHeight, full));
  ASSERT_EQ(lean.size(), full.size());
  EXPECT_LE(LargestDifference(lean, full), 1);
  // The picture holds the scene, not only its background.
  frame.items.clear();
  frame.batches.clear();
  backend->Render(frame);
  std::vector<std::uint8_t> empty;
  ASSERT_TRUE(backend->ReadPixels(kWidth, kHeight, empty));
  EXPECT_GT(LargestDifference(lean, empty), 60);
}

}  // namespace
}  // namespace platform
