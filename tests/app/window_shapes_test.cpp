// Every screen of the game in windows of every landscape shape the game runs in, from 4:3 to
// 21:9, and in a portrait one: what a screen shows lies inside the window, and none of its
// buttons lies over another.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/dusk.hpp"
#include "content/ui/loading_cover.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_graphic.hpp"
#include "support/screen_tour.hpp"

namespace {

using test_support::GameScreens;
using test_support::Screen;

/// How far (canvas units) an element may reach past the window's edge: rounding, not layout.
constexpr float kSlack = 0.5f;

/// The part of `object` the player can see: its rectangle cut by every scroll list around it.
platform::Rect VisibleRect(const platform::GameObject& object) {
  platform::Rect rect = object.GetComponent<platform::UiRect>()->GetCanvasRect();
  for (const platform::GameObject* up = object.GetParent(); up != nullptr; up = up->GetParent()) {
    if (up->GetComponent<platform::ScrollList>() != nullptr) rect = rect.Intersect(up->GetComponent<platform::UiRect>()->GetCanvasRect());
  }
  return rect;
}

[[nodiscard]] bool IsEmpty(const platform::Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

[[nodiscard]] bool Contains(const platform::Rect& outer, const platform::Rect& inner) {
  return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack && outer.max.x >= inner.max.x - kSlack &&
         outer.max.y >= inner.max.y - kSlack;
}

/// `object`'s visible rectangle in window pixels, whatever its canvas's scale.
[[nodiscard]] platform::Rect Pixels(const platform::GameObject& object) {
  return VisibleRect(object).Scaled(object.GetComponentInParent<platform::Canvas>()->GetScale());
}

/// The gap in pixels between two rectangles that do not overlap (the larger of the gaps across
/// and up), or a negative amount when they do.
[[nodiscard]] float Gap(const platform::Rect& a, const platform::Rect& b) {
  const float across = std::max(b.min.x - a.max.x, a.min.x - b.max.x);
  const float up = std::max(b.min.y - a.max.y, a.min.y - b.max.y);
  return std::max(across, up);
}

/// Whether `object` paints something or takes presses.
[[nodiscard]] bool Paints(const platform::GameObject& object) {
  std::vector<platform::UiGraphic*> graphics;
  object.GetComponents(graphics);
  for (const platform::UiGraphic* graphic : graphics) {
    if (graphic->IsEnabled()) return true;
  }
  return object.GetComponent<platform::Button>() != nullptr;
}

[[nodiscard]] bool IsUnder(const platform::GameObject& object, const platform::GameObject& root) {
  for (const platform::GameObject* up = &object; up != nullptr; up = up->GetParent()) {
    if (up == &root) return true;
  }
  return false;
}

/// Every shown element under `object` that paints or takes presses.
void Collect(platform::GameObject& object, std::vector<platform::GameObject*>& painted) {
  if (!object.IsActiveInHierarchy()) return;
  if (object.GetComponent<platform::UiRect>() != nullptr && Paints(object)) painted.push_back(&object);
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) Collect(*object.GetChild(i), painted);
}

/// The window sizes the game is played in: 16:9, 20:9, 4:3, 21:9, and a portrait one.
constexpr platform::Vec2 kWindows[] = {{1280.0f, 720.0f}, {2400.0f, 1080.0f}, {1024.0f, 768.0f}, {2560.0f, 1080.0f}, {720.0f, 1280.0f}};

class WindowShapesTest : public ::testing::Test {
 protected:
  /// Lays the UI out for a window of `size` pixels.
  void Resize(platform::Vec2 size) {
    g.presentation->GetRender().SetPixelSize(size);
    g.Step();
  }

  /// Checks what `screen` shows in the window.
  void Check(const Screen& screen) {
    std::vector<platform::GameObject*> painted;
    for (const std::string& root : screen.roots) Collect(g.At(root), painted);
    std::vector<const platform::GameObject*> buttons;
    for (const platform::GameObject* object : painted) {
      const platform::Rect seen = VisibleRect(*object);
      if (IsEmpty(seen)) continue;
      const platform::Rect window = object->GetComponentInParent<platform::Canvas>()->GetRect();
      EXPECT_TRUE(seen.min.x >= window.min.x - kSlack && seen.min.y >= window.min.y - kSlack &&
                  seen.max.x <= window.max.x + kSlack && seen.max.y <= window.max.y + kSlack)
          << GameScreens::PathOf(*object) << " reaches out of the window: (" << seen.min.x << ", " << seen.min.y << ")-("
          << seen.max.x << ", " << seen.max.y << ") in " << window.max.x << " x " << window.max.y;
      if (object->GetComponent<platform::Button>() != nullptr) buttons.push_back(object);
    }
    for (std::size_t a = 0; a < buttons.size(); ++a) {
      for (std::size_t b = a + 1; b < buttons.size(); ++b) {
        if (IsUnder(*buttons[b], *buttons[a]) || IsUnder(*buttons[a], *buttons[b])) continue;
        EXPECT_TRUE(IsEmpty(VisibleRect(*buttons[a]).Intersect(VisibleRect(*buttons[b]))))
            << GameScreens::PathOf(*buttons[a]) << " overlaps " << GameScreens::PathOf(*buttons[b]);
      }
    }
  }

  GameScreens g;
};

TEST_F(WindowShapesTest, EveryScreenFitsAndNoButtonCoversAnother) {
  for (const Screen& screen : test_support::AllScreens()) {
    SCOPED_TRACE(screen.name);
    // The way there is clicked in the first window; each window then lays the screen out anew.
    Resize(kWindows[0]);
    test_support::Restore(g, screen.inLevel);
    screen.open(g);
    for (const platform::Vec2 window : kWindows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
      Resize(window);
      Check(screen);
    }
  }
}

TEST_F(WindowShapesTest, TheHomeTitleKeepsClearOfTheGoldCounter) {
  // They lie on canvases of their own, scaled apart: compared in window pixels.
  const auto pixels = [this](const std::string& path) { return Pixels(g.At(path)); };
  test_support::Restore(g, false);
  for (const platform::Vec2 window : kWindows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
    Resize(window);
    ASSERT_TRUE(g.Shown(test_support::Path(test_support::kHome, "Title")));
    ASSERT_TRUE(g.Shown("Panel Canvas/Money/Counter"));
    const platform::Rect title = pixels(test_support::Path(test_support::kHome, "Title"));
    const platform::Rect counter = pixels("Panel Canvas/Money/Counter");
    EXPECT_TRUE(IsEmpty(title.Intersect(counter))) << "the title's top (" << title.max.y << ") reaches the counter's foot ("
                                                   << counter.min.y << ")";
  }
}

TEST_F(WindowShapesTest, TheResultPanelsRowsKeepClearOfTheCollectButton) {
  // Less than this between a row and the button reads as one block.
  constexpr float kMinGap = 16.0f;
  test_support::Restore(g, true);
  test_support::LeaveWithAReward(g);
  ASSERT_TRUE(g.Shown(test_support::Path(test_support::kResult, "Result Panel/Card/Collect")));
  const platform::Rect collect = VisibleRect(g.At(test_support::Path(test_support::kResult, "Result Panel/Card/Collect")));
  for (const char* row : {"Floors", "Buildings", "Planes", "Trap points"}) {
    SCOPED_TRACE(row);
    const platform::Rect seen = VisibleRect(g.At(test_support::Path(test_support::kResult, std::string("Result Panel/Card/") + row)));
    EXPECT_GE(seen.min.y - collect.max.y, kMinGap);
  }
  EXPECT_EQ(g.TextAt(test_support::Path(test_support::kResult, "Result Panel/Card/Trap points/Name")), "Trap points")
      << "the row counts points, not traps";
}

TEST_F(WindowShapesTest, TheBannerKeepsAClearGapFromEveryButtonOfTheScreensItShowsOn) {
  // Less than this and a thumb meant for the button lands on the advertisement.
  constexpr float kMinGap = 12.0f;
  const struct {
    const char* screen;
    bool inLevel;
    void (*reach)(GameScreens&);
  } cases[] = {
      {"level, first family open", true, [](GameScreens&) {}},
      {"level, last family open", true, [](GameScreens& s) { s.Click(test_support::FamilyTab(static_cast<int>(test_support::kFamilyNames.size()) - 1)); }},
      {"home after a level", false, [](GameScreens& s) {
         test_support::Restore(s, true);
         test_support::LeaveWithAReward(s);
         s.Click(test_support::Path(test_support::kResult, "Result Panel/Card/Collect"));
         EXPECT_TRUE(s.LetCoinsLand());
         s.Step(GameScreens::kSettleFrames);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    Resize(kWindows[0]);
    test_support::Restore(g, c.inLevel);
    c.reach(g);
    ASSERT_EQ(shell::MainUI::ins->IsIngame(), c.inLevel);
    for (const platform::Vec2 window : kWindows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
      Resize(window);
      ASSERT_TRUE(g.Shown(test_support::kAdBanner)) << "the banner shows on this screen";
      const platform::Rect banner = Pixels(g.At(test_support::kAdBanner));
      for (const platform::Button* button : g.ShownButtons()) {
        if (&button->GetGameObject() == &g.At(test_support::kAdBanner)) continue;
        EXPECT_GE(Gap(banner, Pixels(button->GetGameObject())), kMinGap) << GameScreens::PathOf(button->GetGameObject());
      }
    }
  }
}

TEST_F(WindowShapesTest, TheShuttersPictureFillsTheWholeWindowAndSlidesUpWhole) {
  const std::string cover = "Panel Canvas/Loading Cover";
  const std::string picture = cover + "/" + content::ui::kCoverPicture;
  test_support::Restore(g, false);
  for (const platform::Vec2 window : kWindows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
    Resize(window);
    EXPECT_FALSE(g.At(cover).IsActiveSelf()) << "out of sight between switches";
    // A switch can come after the shutter's own frame hook (a coin landing, a map loading in a
    // timed sequence): the picture covers the window in that very frame, not the next.
    shell::MainUI::ins->Loading();
    ASSERT_TRUE(g.Shown(picture));
    const platform::Rect whole = g.At(cover).GetComponentInParent<platform::Canvas>()->GetRect();
    // The dusk's sky, not a dark sheet, over every pixel of the window.
    const platform::GameObject& sky = g.At(picture + "/Sky");
    EXPECT_EQ(sky.GetComponent<platform::Image>()->GetTexture(), content::ui::DuskSkyTexture());
    EXPECT_TRUE(Contains(VisibleRect(sky), whole)) << "the sky leaves part of the window uncovered";
    const platform::Rect title = VisibleRect(g.At(picture + "/Title"));
    EXPECT_TRUE(Contains(whole, title)) << "the title lies out of the window";
    const float titleHeight = title.Size().y;
    // Half way up, the picture has moved up whole, the title with it, rather than squashed.
    const platform::Animator& animator = *g.At(cover).GetComponent<platform::Animator>();
    ASSERT_TRUE(g.StepUntil([&] { return g.At(cover).GetLocalScale().y < 0.5f; }, 120));
    EXPECT_EQ(animator.GetCurrentStateName(), shell::MainUI::kLoadingState);
    EXPECT_NEAR(VisibleRect(g.At(picture)).Size().y, whole.Size().y, kSlack);
    EXPECT_NEAR(VisibleRect(g.At(picture)).min.y, VisibleRect(g.At(cover)).min.y, kSlack) << "the picture rides on the shutter's edge";
    EXPECT_NEAR(VisibleRect(g.At(picture + "/Title")).Size().y, titleHeight, kSlack);
    ASSERT_TRUE(g.StepUntil([&] { return animator.GetCurrentStateName() == content::ui::kCoverIdleState; }, 120));
    g.Step();
    EXPECT_FALSE(g.At(cover).IsActiveSelf()) << "hidden again once rolled up";
  }
}

TEST_F(WindowShapesTest, ALockedCardsShadeLeavesItsNameClear) {
  // The cards of the shop's pages, the map list and the trap bar, each with locked ones on a first launch.
  const struct {
    const char* screen;
    bool inLevel;
    std::string root;
    void (*reach)(GameScreens&);
  } cases[] = {
      {"shop, traps", false, test_support::kShopPages, [](GameScreens& s) { test_support::OpenShopTraps(s); }},
      {"shop, maps", false, test_support::kShopPages, [](GameScreens& s) {
         test_support::OpenShopTraps(s);
         s.Click(test_support::ShopTab(1));
       }},
      {"map list", true, test_support::kMapList, [](GameScreens& s) { s.Click(test_support::Path(test_support::kLevel, "Maps")); }},
      {"trap bar", true, test_support::kBar, [](GameScreens&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    test_support::Restore(g, c.inLevel);
    c.reach(g);
    std::vector<platform::GameObject*> painted;
    Collect(g.At(c.root), painted);
    int locked = 0;
    for (const platform::GameObject* object : painted) {
      if (object->GetName() != "Lock") continue;
      const platform::GameObject& card = *object->GetParent();
      const platform::GameObject& strip = *card.GetChild(0)->GetChild(1);
      ASSERT_EQ(strip.GetName(), "Name Strip");
      ++locked;
      EXPECT_TRUE(IsEmpty(VisibleRect(*object).Intersect(VisibleRect(strip)))) << GameScreens::PathOf(card) << ": the shade dims the name";
    }
    EXPECT_GT(locked, 0) << "no locked card to look at";
  }
}

}  // namespace
