#include "platform/render/render_system.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace platform {
namespace {

// A camera at -Z looking along +Z and a row of boxes in front of it, drawn by the null backend.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() {
    GameObject& eye = world.GetActiveScene().CreateObject("camera");
    eye.SetPosition({0, 0, -20});
    eye.AddComponent<Camera>();
  }
  MeshRenderer& AddBox(Vec3 position, const std::shared_ptr<Material>& material) {
    GameObject& box = world.GetActiveScene().CreateObject("box");
    box.SetPosition(position);
    box.AddComponent<MeshFilter>(mesh);
    return box.AddComponent<MeshRenderer>(material);
  }
  World world;
  Device& device = world.AddSystem<Device>();
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr, &device);
  std::shared_ptr<Mesh> mesh = MakeBoxMesh();
  std::shared_ptr<Material> red = std::make_shared<Material>();
  std::shared_ptr<Material> blue = std::make_shared<Material>();
};

TEST_F(RenderSystemTest, CopiesOfOneMeshAndMaterialShareOneInstancedCall) {
  for (int i = 0; i < 6; ++i) AddBox({static_cast<float>(i) - 3.0f, 0, 0}, i < 4 ? red : blue);
  struct Case {
    bool instancing;
    std::uint32_t calls;
  };
  for (const Case c : {Case{true, 2}, Case{false, 6}}) {
    render.SetInstancing(c.instancing);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(render.GetStats().drawCalls, c.calls) << "instancing " << c.instancing;
    EXPECT_EQ(render.GetStats().items, 6u);
    EXPECT_EQ(render.GetStats().triangles, 6 * mesh->GetTriangleCount());
  }
}

TEST_F(RenderSystemTest, DrawsOnlyWhatTheCameraSeesWithinTheDrawDistance) {
  AddBox({0, 0, 0}, red);
  AddBox({0, 0, -40}, red);                      // behind the camera
  AddBox({0, 0, 250}, red);                      // beyond level 0's reach, within level 5's
  AddBox({0, 0, 5}, red).SetEnabled(false);      // switched off
  struct Case {
    int level;
    std::uint32_t items;
  };
  for (const Case c : {Case{0, 1}, Case{5, 2}}) {
    device.SetQualityLevel(c.level);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(render.GetStats().items, c.items) << "quality " << c.level;
  }
}

TEST_F(RenderSystemTest, TheSunCastsShadowsOnlyWhereTheQualityAllows) {
  AddBox({0, 0, 0}, red);
  GameObject& sun = world.GetActiveScene().CreateObject("sun");
  sun.SetEuler({50, 30, 0});
  sun.AddComponent<Light>();
  device.SetQualityLevel(0);
  world.Step(1.0f / 60.0f);
  EXPECT_FALSE(render.GetFrame().shadows);
  device.SetQualityLevel(4);
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(render.GetFrame().shadows);
  EXPECT_EQ(render.GetFrame().shadowMapSize, QualityLevel::For(4).shadowMapSize);
  // The caster lies inside the light's box.
  const Vec4 clip = render.GetFrame().lightViewProjection * Vec4(0, 0, 0, 1);
  EXPECT_LE(glm::abs(clip.x / clip.w), 1.0f);
  EXPECT_LE(glm::abs(clip.z / clip.w), 1.0f);
}

TEST_F(RenderSystemTest, AScreenshotWithoutPixelsSaysSoOnce) {
  test_support::LogCapture log;
  render.RequestScreenshot("/tmp/never-written.png");
  world.Step(1.0f / 60.0f);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("never-written.png"), std::string::npos);
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
