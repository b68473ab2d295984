// Draws the demo scene offscreen with the real GL backend and looks at the picture.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_capture.hpp"
#include "platform/core/world.hpp"
#include "platform/demo/demo_scene.hpp"
#include "platform/render/font.hpp"
#include "platform/render/gl/gl_program.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/offscreen_pictures.hpp"

// Mesa's software rasteriser keeps a few allocations past exit that no caller can free.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace platform {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

class DemoPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    presentation = test_support::InstallOffscreen(world, kWidth, kHeight);
    ASSERT_NE(presentation, nullptr);
    if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
  }
  void TearDown() override { presentation.reset(); }

  World world;
  std::unique_ptr<Presentation> presentation;
};

bool Bright(Vec4 c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

TEST_F(DemoPictureTest, SkyGroundAndTextAreWhereTheyBelong) {
  demo::Register(world);
  ASSERT_TRUE(world.LoadScene(demo::kSceneName));
  const std::string path = (std::filesystem::temp_directory_path() / "destroy-demo-picture.png").string();
  world.Step(1.0f / 60.0f);
  presentation->GetRender().RequestScreenshot(path);
  world.Step(1.0f / 60.0f);
  const std::optional<Picture> picture = ReadPng(path);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, kWidth);
  ASSERT_EQ(picture->height, kHeight);

  // Sky at the top right (above the towers, away from the panel): blue above the other channels.
  const Vec4 sky = picture->GetPixel(kWidth - 10, 5);
  EXPECT_GT(sky.b, sky.r + 0.1f);
  EXPECT_GT(sky.b, 0.6f);
  // Ground at the bottom middle: green leads, and darker than the sky.
  const Vec4 ground = picture->GetPixel(kWidth / 2, kHeight - 8);
  EXPECT_GT(ground.g, ground.b);
  EXPECT_GT(ground.g, ground.r);
  EXPECT_LT(ground.r + ground.g + ground.b, sky.r + sky.g + sky.b);

  // The title: bright letters on the dark panel, in the Latin part and in the Chinese part.
  Scene& scene = world.GetActiveScene();
  GameObject* title = scene.Find("Canvas/Panel/Title");
  ASSERT_NE(title, nullptr);
  const Rect area = title->GetComponent<UiRect>()->GetCanvasRect();
  const float scale = scene.Find("Canvas")->GetComponent<Canvas>()->GetScale();
  Font& font = world.GetSystem<UiSystem>()->GetDefaultFont();
  const float size = title->GetComponent<Text>()->GetFontSize() * scale;
  const float latinEnd = area.min.x * scale + font.MeasureWidth("Destroy the city  ", size);
  const float chineseEnd = latinEnd + font.MeasureWidth("\xE6\x91\xA7\xE6\xAF\x81\xE5\x9F\x8E\xE5\xB8\x82", size);
  const int top = static_cast<int>(kHeight - area.max.y * scale);
  const auto brightIn = [&](float x0, float x1) {
    int count = 0;
    for (int y = top; y < top + static_cast<int>(size * 1.3f); ++y) {
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) count += Bright(picture->GetPixel(x, y));
    }
    return count;
  };
  EXPECT_GT(brightIn(area.min.x * scale, latinEnd), 20);
  EXPECT_GT(brightIn(latinEnd, chineseEnd), 20);
  EXPECT_EQ(brightIn(chineseEnd + 4.0f, area.max.x * scale - 4.0f), 0) << "nothing bright after the text";
}

TEST_F(DemoPictureTest, AShaderThatDoesNotCompileIsOneErrorLine) {
  test_support::LogCapture log;
  gl::Program program;
  EXPECT_FALSE(program.Build("broken", "void main() { gl_Position = vec4(1.0); }", "void main() { oops }"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("shader 'broken' does not compile"), std::string::npos);
  EXPECT_EQ(log.Errors()[0].find('\n'), std::string::npos);
}

}  // namespace
}  // namespace platform
