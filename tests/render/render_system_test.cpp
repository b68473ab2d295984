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
#include "platform/render/point_light.hpp"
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

TEST_F(RenderSystemTest, LoneSmallMeshesOfOneMaterialArePackedIntoOneCall) {
  const std::shared_ptr<Material> glass = std::make_shared<Material>();
  glass->color.a = 0.5f;
  // Each box its own mesh, as every pre-cut fragment is.
  const auto addLone = [this](int count, const std::shared_ptr<Material>& material, const std::shared_ptr<Mesh>& shape) {
    std::vector<MeshRenderer*> added;
    for (int i = 0; i < count; ++i) {
      GameObject& box = world.GetActiveScene().CreateObject("lone");
      box.SetPosition({0.01f * static_cast<float>(i), 0, 0});
      box.AddComponent<MeshFilter>(shape != nullptr ? shape : MakeBoxMesh());
      added.push_back(&box.AddComponent<MeshRenderer>(material));
    }
    return added;
  };
  struct Case {
    const char* name;
    int reds;        // lone small red boxes
    bool extras;     // plus a lone blue box, a red see-through one and a red mesh too big to pack
    std::vector<std::uint32_t> packs;  // sizes of the packed batches, in order
    std::uint32_t calls;
  };
  const std::uint32_t most = RenderSystem::kPackedItems;
  const Case cases[] = {
      {"one material", 5, false, {5}, 1},
      {"others stay apart", 5, true, {5}, 4},
      {"a lone one is no pack", 1, true, {}, 4},
      {"a long run splits", static_cast<int>(most) + 3, false, {most, 3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MeshRenderer*> reds = addLone(c.reds, red, nullptr);
    std::vector<MeshRenderer*> others;
    if (c.extras) {
      for (auto* r : addLone(1, blue, nullptr)) others.push_back(r);
      for (auto* r : addLone(1, glass, nullptr)) others.push_back(r);
      const std::shared_ptr<Mesh> big = MakeSphereMesh(0.5f, 32);
      ASSERT_GT(big->positions.size(), RenderSystem::kPackedMeshVertices);
      for (auto* r : addLone(1, red, big)) others.push_back(r);
    }
    world.Step(1.0f / 60.0f);
    const FrameData& frame = render.GetFrame();
    std::vector<std::uint32_t> packs;
    std::vector<const Mesh*> packed;
    for (const DrawBatch& batch : frame.batches) {
      if (!batch.packed) continue;
      packs.push_back(batch.count);
      for (std::uint32_t i = 0; i < batch.count; ++i) packed.push_back(frame.items[batch.first + i].mesh->get());
    }
    EXPECT_EQ(packs, c.packs);
    EXPECT_EQ(render.GetStats().drawCalls, c.calls);
    // Every red box is in a pack exactly once, when there is a pack; nothing else is.
    std::vector<const Mesh*> expected;
    if (!c.packs.empty()) {
      for (const MeshRenderer* r : reds) expected.push_back(r->GetFilter()->GetMesh().get());
    }
    std::sort(packed.begin(), packed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(packed, expected);
    render.SetInstancing(false);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(render.GetStats().drawCalls, reds.size() + others.size()) << "one call per item without batching";
    render.SetInstancing(true);
    for (MeshRenderer* r : reds) world.Destroy(r->GetGameObject());
    for (MeshRenderer* r : others) world.Destroy(r->GetGameObject());
    world.Step(1.0f / 60.0f);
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

TEST_F(RenderSystemTest, TheStrongestPointLightsInViewLightTheFrameAndFlashesFade) {
  // Six fires in view at rising distances, one behind the camera, and a flash in front.
  const auto addLight = [this](Vec3 position, float fade) -> PointLight& {
    GameObject& object = world.GetActiveScene().CreateObject("light");
    object.SetPosition(position);
    PointLight& light = object.AddComponent<PointLight>();
    light.SetRange(3.0f);
    light.SetFade(fade);
    return light;
  };
  for (int i = 0; i < 6; ++i) addLight({0, 0, static_cast<float>(4 * i)}, 0.0f);
  addLight({0, 0, -40}, 0.0f);
  PointLight& flash = addLight({0, 0, -10}, 1.0f);
  flash.SetIntensity(50.0f);
  const auto lit = [this] {
    std::vector<float> depths;
    for (const PointLightInstance& light : render.GetFrame().pointLights) depths.push_back(light.position.z);
    return depths;
  };
  device.SetQualityLevel(2);
  world.Step(0.1f);
  // The fresh flash outshines every fire; then the nearest fires, up to the level's number.
  EXPECT_EQ(lit(), (std::vector<float>{-10, 0, 4, 8}));
  for (int frame = 0; frame < 10; ++frame) world.Step(0.1f);  // past the flash's second
  EXPECT_EQ(lit(), (std::vector<float>{0, 4, 8, 12})) << "a spent flash still lights";
  device.SetQualityLevel(0);
  world.Step(0.1f);
  EXPECT_TRUE(lit().empty());
}

TEST_F(RenderSystemTest, ABoxAndALightOfTheSameReachAreCulledAlike) {
  // The camera at -Z looks along +Z; each place holds a box and a light reaching as far as it.
  struct Case {
    const char* name;
    Vec3 place;
    bool seen;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind", {0, 0, -40}, false},
      {"far to the left", {-60, 0, 0}, false},
      {"above, out of view", {0, 60, 0}, false},
      {"straddling the top edge", {0, 11.8f, 0}, true},  // the view's top lies 11.55 up there
  };
  device.SetQualityLevel(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshRenderer& box = AddBox(c.place, red);
    GameObject& lamp = world.GetActiveScene().CreateObject("light");
    lamp.SetPosition(c.place);
    lamp.AddComponent<PointLight>().SetRange(0.5f);  // the unit box's half size
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(render.GetFrame().items.size(), c.seen ? 1u : 0u);
    EXPECT_EQ(render.GetFrame().pointLights.size(), c.seen ? 1u : 0u);
    world.Destroy(box.GetGameObject());
    world.Destroy(lamp);
    world.Step(1.0f / 60.0f);
  }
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

TEST(RenderSystemDrawingTest, ARunNobodyWatchesDrawsOneFrameInItsIntervalAndTheFramesItPictures) {
  // Four frames with a picture asked for at the third.
  const struct {
    int interval;
    int drawn;
  } cases[] = {{1, 4}, {0, 1}, {3, 3}, {-2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    test_support::LogCapture log;  // the counting backend has no pixels to write
    World world;
    int drawn = 0;
    RenderSystem& render = world.AddSystem<RenderSystem>(std::make_unique<CountingBackend>(drawn), nullptr, nullptr);
    render.SetDrawInterval(c.interval);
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
