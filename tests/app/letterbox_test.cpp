// A window narrower than 4:3 shows the level between two dark bars: a tap in the picture
// reaches the city point it shows there, the one the same spot of a landscape window reaches,
// and a tap on a bar reaches nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "base/data.hpp"
#include "city/map_control.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/screen_tour.hpp"

namespace {

using platform::Vec2;
using test_support::GameScreens;

class LetterboxTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::Restore(g, true); }

  /// Opens the window at `size` on a freshly loaded map 0 (its traps ready again).
  void Open(Vec2 size) {
    g.presentation->GetRender().SetPixelSize(size);
    city::MapControl::ins->LoadMap(0);
    g.Step(GameScreens::kSettleFrames);
  }

  /// Presses the pointer at the window pixel `window`: the city point under the pointer as the
  /// game sees it in that frame (none when the pointer stays off the city), then lifts it.
  std::optional<platform::Vec3> Tap(Vec2 window) {
    platform::Input& input = g.presentation->GetInput();
    g.script.At(input.GetFrame() + 1, {platform::InputEvent::Kind::kPointerDown, window});
    g.Step();
    std::optional<platform::Vec3> point;
    pressed = g.presentation->GetUi().GetPressed() != nullptr;
    if (input.GetPointerDown()) {
      const platform::Ray ray = platform::Camera::GetMain(g.world)->ScreenPointToRay(input.GetPointerPosition());
      platform::RaycastHit hit;
      if (g.world.GetSystem<platform::PhysicsWorld>()->Raycast(ray.origin, ray.direction, hit, platform::PhysicsWorld::kUnlimited,
                                                               base::Data::ins->LayerCanHit)) {
        point = hit.point;
      }
    }
    g.script.At(input.GetFrame() + 1, {platform::InputEvent::Kind::kPointerUp, window});
    g.Step(1 + GameScreens::kSettleFrames);
    return point;
  }

  /// Clicks the element at `path` as an input script names it, wherever the window shows it.
  void ClickByPath(const std::string& path) {
    g.script.Click(g.presentation->GetInput().GetFrame() + 1, path);
    g.Step(2 + GameScreens::kSettleFrames);
  }

  GameScreens g;
  /// Whether the last tap pressed a control.
  bool pressed = false;
};

TEST_F(LetterboxTest, ATapInThePictureReachesTheCityPointItShowsAndATapOnABarNothing) {
  // The landscape window's tap: a little above the middle of the picture.
  constexpr Vec2 kLandscape{1280.0f, 720.0f};
  constexpr Vec2 kSpot{640.0f, 420.0f};
  Open(kLandscape);
  const std::size_t before = g.TrapUses();
  const std::optional<platform::Vec3> reference = Tap(kSpot);
  ASSERT_TRUE(reference.has_value()) << "the landscape tap misses the city";
  ASSERT_EQ(g.TrapUses(), before + 1);
  const struct {
    Vec2 window;
    Vec2 at;  // window pixel, origin bottom-left
    bool reaches;
  } cases[] = {
      // The same spot of the picture: at its middle across, 7/12 of its height up.
      {{1024.0f, 768.0f}, {512.0f, 448.0f}, true},
      {{720.0f, 1280.0f}, {360.0f, 370.0f + 315.0f}, true},
      {{1280.0f, 1024.0f}, {640.0f, 32.0f + 560.0f}, true},
      // The bars of the portrait window, below and above the picture.
      {{720.0f, 1280.0f}, {360.0f, 200.0f}, false},
      {{720.0f, 1280.0f}, {360.0f, 1100.0f}, false},
      {{1280.0f, 1024.0f}, {640.0f, 10.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.window.x)) + "x" + std::to_string(static_cast<int>(c.window.y)) + " at " +
                 std::to_string(static_cast<int>(c.at.x)) + ", " + std::to_string(static_cast<int>(c.at.y)));
    Open(c.window);
    const std::size_t uses = g.TrapUses();
    const std::optional<platform::Vec3> point = Tap(c.at);
    EXPECT_FALSE(pressed) << "a control took the tap";
    EXPECT_EQ(g.TrapUses(), uses + (c.reaches ? 1 : 0));
    ASSERT_EQ(point.has_value(), c.reaches);
    if (c.reaches) {
      EXPECT_LT(glm::distance(*point, *reference), 0.01f);
    }
  }
}

TEST_F(LetterboxTest, AButtonIsPressedWhereThePortraitWindowShowsIt) {
  const std::string settings = test_support::Path(test_support::kLevel, "Settings");
  const std::string panel = test_support::Path(test_support::kSettings, "Panel");
  Open({720.0f, 1280.0f});
  const platform::GameRect rect = g.presentation->GetRender().GetGameRect();
  ASSERT_EQ(rect.origin, Vec2(0.0f, 370.0f));
  // At the window pixel that shows it, and by its path from an input script.
  const struct {
    const char* way;
    std::function<void()> press;
  } ways[] = {
      {"pixel", [&] { Tap(rect.origin + GameScreens::PixelOf(g.At(settings))); }},
      {"script", [&] { ClickByPath(settings); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    ASSERT_FALSE(g.Shown(panel));
    way.press();
    EXPECT_TRUE(g.Shown(panel)) << "the settings did not open";
    ClickByPath(test_support::Path(test_support::kSettings, "Panel/Card/Close"));
    EXPECT_FALSE(g.Shown(panel)) << "the settings did not close";
  }
}

}  // namespace
