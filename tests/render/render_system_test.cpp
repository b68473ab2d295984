#include "platform/render/render_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  AddBox({0, 0, 450}, red);                      // beyond level 0's reach, within level 5's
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

TEST_F(RenderSystemTest, OpaqueBatchesComeNearestFirstAndSeeThroughOnesFarthestFirst) {
  const auto glass = [](float alpha) {
    auto m = std::make_shared<Material>();
    m->color.a = alpha;
    return m;
  };
  const std::shared_ptr<Material> nearGlass = glass(0.5f);
  const std::shared_ptr<Material> farGlass = glass(0.4f);
  AddBox({0, 0, 30}, red);
  AddBox({1, 0, 10}, nearGlass);
  AddBox({0, 0, 5}, blue);
  AddBox({-1, 0, 40}, farGlass);
  world.Step(1.0f / 60.0f);
  const FrameData& frame = render.GetFrame();
  std::vector<const Material*> order;
  for (const DrawBatch& batch : frame.batches) order.push_back(frame.items[batch.first].material);
  EXPECT_EQ(order, (std::vector<const Material*>{blue.get(), red.get(), farGlass.get(), nearGlass.get()}));
}

TEST_F(RenderSystemTest, OnlyCastersWhoseShadowsCanReachTheViewCast) {
  GameObject& sun = world.GetActiveScene().CreateObject("sun");
  sun.SetEuler({30, 0, 0});  // low, travelling down and along +Z, the way the camera looks
  sun.AddComponent<Light>();
  device.SetQualityLevel(5);
  AddBox({0, 0, 0}, red);                                       // in view
  AddBox({0, 0, -40}, red).GetGameObject().SetLocalScale({1, 40, 1});  // behind the camera, its shadow reaching ahead
  AddBox({200, 0, 0}, blue);                                    // far to the side: its shadow falls out of view
  world.Step(1.0f / 60.0f);
  const FrameData& frame = render.GetFrame();
  ASSERT_TRUE(frame.shadows);
  std::vector<float> casters;
  for (const DrawItem& item : frame.casters) casters.push_back(item.model[3].z);
  std::sort(casters.begin(), casters.end());
  EXPECT_EQ(casters, (std::vector<float>{-40.0f, 0.0f}));
  EXPECT_EQ(frame.items.size(), 1u);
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

// Counts the frames handed to it for drawing; it reads no pixels back.
class CountingBackend final : public RenderBackend {
 public:
  explicit CountingBackend(int& drawn) : m_drawn(drawn) {}
  [[nodiscard]] const char* GetName() const override { return "counting"; }
  void Render(const FrameData& /*frame*/) override { ++m_drawn; }
  bool ReadPixels(int /*width*/, int /*height*/, std::vector<std::uint8_t>& /*rgba*/) override { return false; }

 private:
  int& m_drawn;
};

TEST(RenderSystemDrawingTest, ARunNobodyWatchesDrawsOnlyTheFramesItPictures) {
  const struct {
    bool onlyScreenshots;
    int drawn;
  } cases[] = {{false, 4}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onlyScreenshots);
    test_support::LogCapture log;  // the counting backend has no pixels to write
    World world;
    int drawn = 0;
    RenderSystem& render = world.AddSystem<RenderSystem>(std::make_unique<CountingBackend>(drawn), nullptr, nullptr);
    render.SetDrawOnlyScreenshots(c.onlyScreenshots);
    world.GetActiveScene().CreateObject("camera").AddComponent<Camera>();
    for (int frame = 0; frame < 4; ++frame) {
      if (frame == 2) render.RequestScreenshot("/tmp/never-written.png");
      world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

}  // namespace
}  // namespace platform
