// Lone small meshes of one material drawn as one packed call by the real GL backend must give
// the very picture their one-by-one draws give, also after one of them moves or changes shape.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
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
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "support/offscreen_pictures.hpp"

namespace platform {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 90;
constexpr int kBoxes = 12;

class PackedPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    presentation = test_support::InstallOffscreen(world, kWidth, kHeight);
    ASSERT_NE(presentation, nullptr);
    if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
    // A level with sun shadows: the shadow pass packs the boxes too.
    presentation->GetDevice().SetQualityLevel(2);
    Scene& scene = world.GetActiveScene();
    GameObject& eye = scene.CreateObject("camera");
    eye.SetPosition({0, 2, -12});
    eye.AddComponent<Camera>();
    GameObject& sun = scene.CreateObject("sun");
    sun.SetEuler({50, 30, 0});
    sun.AddComponent<Light>();
    const auto material = std::make_shared<Material>();
    // A row of boxes, each its own mesh, turned and sized differently so a wrong pose shows.
    for (int i = 0; i < kBoxes; ++i) {
      const float f = static_cast<float>(i);
      GameObject& box = scene.CreateObject("box");
      box.SetPosition({f - 0.5f * kBoxes, 0.5f + 0.3f * static_cast<float>(i % 3), 0.4f * f});
      box.SetEuler({17.0f * f, 29.0f * f, 11.0f * f});
      box.SetLocalScale({0.6f + 0.05f * f, 0.8f, 0.7f});
      box.AddComponent<MeshFilter>(MakeBoxMesh());
      box.AddComponent<MeshRenderer>(material);
      boxes.push_back(&box);
    }
  }
  void TearDown() override { presentation.reset(); }

  // The next frame's picture, drawn with or without batching.
  std::vector<std::uint8_t> Shoot(bool batching) {
    RenderSystem& render = presentation->GetRender();
    render.SetInstancing(batching);
    const std::string path = (std::filesystem::temp_directory_path() / "destroy-packed-picture.png").string();
    render.RequestScreenshot(path);
    world.Step(1.0f / 60.0f);
    calls = render.GetStats().drawCalls;
    std::optional<Picture> picture = ReadPng(path);
    std::filesystem::remove(path);
    return picture.has_value() ? picture->rgba : std::vector<std::uint8_t>{};
  }

  World world;
  std::unique_ptr<Presentation> presentation;
  std::vector<GameObject*> boxes;
  std::uint32_t calls = 0;
};

// How many bytes of the two pictures differ by more than rounding.
int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) count += std::abs(a[i] - b[i]) > 2;
  return count;
}

TEST_F(PackedPictureTest, OnePackedCallDrawsWhatTheOneByOneCallsDraw) {
  struct Case {
    const char* name;
    std::function<void(std::vector<GameObject*>&)> change;
  };
  const Case cases[] = {
      {"as placed", [](std::vector<GameObject*>&) {}},
      {"one moved and turned",
       [](std::vector<GameObject*>& b) {
         b[3]->SetPosition(b[3]->GetPosition() + Vec3(0.3f, 1.2f, 0.0f));
         b[3]->SetEuler({70, 10, 40});
       }},
      {"one reshaped",
       [](std::vector<GameObject*>& b) {
         Mesh& mesh = *b[7]->GetComponent<MeshFilter>()->GetMesh();
         for (Vec3& p : mesh.positions) p.y *= 2.5f;
         mesh.MarkChanged();
       }},
  };
  std::vector<std::uint8_t> before = Shoot(true);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    c.change(boxes);
    // The packed picture first, so that it is drawn from the packed meshes of the case before.
    const std::vector<std::uint8_t> packed = Shoot(true);
    const std::uint32_t packedCalls = calls;
    const std::vector<std::uint8_t> oneByOne = Shoot(false);
    ASSERT_FALSE(oneByOne.empty());
    EXPECT_GE(calls, packedCalls + kBoxes - 1) << "the boxes were not packed";
    EXPECT_EQ(Differences(packed, oneByOne), 0);
    if (k > 0) {
      EXPECT_GT(Differences(packed, before), 0) << "the change does not show";
    }
    before = packed;
  }
}

}  // namespace
}  // namespace platform
