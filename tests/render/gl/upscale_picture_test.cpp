// A scene drawn smaller than the picture is stretched to it by the real GL backend: by whole
// factors pixel for pixel (each scene pixel a block of one colour), by other factors blended.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "support/offscreen_pictures.hpp"

namespace platform {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;

// Whether every 2x2 block of the picture, from the top left corner, holds one colour.
bool EveryBlockOneColour(const std::vector<std::uint8_t>& rgba) {
  const auto at = [&rgba](int x, int y, int c) { return rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4 + c]; };
  for (int y = 0; y + 1 < kHeight; y += 2) {
    for (int x = 0; x + 1 < kWidth; x += 2) {
      for (int c = 0; c < 3; ++c) {
        const std::uint8_t v = at(x, y, c);
        if (at(x + 1, y, c) != v || at(x, y + 1, c) != v || at(x + 1, y + 1, c) != v) return false;
      }
    }
  }
  return true;
}

TEST(UpscalePictureTest, AWholeFactorRepeatsPixelsAndOtherFactorsBlend) {
  World world;
  const std::unique_ptr<Presentation> presentation = test_support::InstallOffscreen(world, kWidth, kHeight);
  ASSERT_NE(presentation, nullptr);
  if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
  Scene& scene = world.GetActiveScene();
  GameObject& eye = scene.CreateObject("camera");
  eye.SetPosition({0, 2, -8});
  eye.AddComponent<Camera>();
  GameObject& sun = scene.CreateObject("sun");
  sun.SetEuler({50, 30, 0});
  sun.AddComponent<Light>();
  // Turned boxes: slanted edges cross the blocks wherever pixels are blended.
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i);
    GameObject& box = scene.CreateObject("box");
    box.SetPosition({1.6f * f - 3.2f, 0.3f * f, 0.5f * f});
    box.SetEuler({23.0f * f + 10.0f, 31.0f * f + 5.0f, 13.0f * f});
    box.AddComponent<MeshFilter>(MakeBoxMesh());
    box.AddComponent<MeshRenderer>(std::make_shared<Material>());
  }
  world.Step(1.0f / 60.0f);
  FrameData frame = presentation->GetRender().GetFrame();
  ASSERT_TRUE(frame.hasCamera);
  const std::unique_ptr<RenderBackend> backend = gl::CreateBackend();
  ASSERT_NE(backend, nullptr);

  struct Case {
    float scale;
    bool blocks;
  };
  const Case cases[] = {{0.5f, true}, {0.6f, false}, {1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("render scale " + std::to_string(c.scale));
    frame.renderScale = c.scale;
    backend->Render(frame);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(backend->ReadPixels(kWidth, kHeight, rgba));
    EXPECT_EQ(EveryBlockOneColour(rgba), c.blocks);
  }
}

}  // namespace
}  // namespace platform
