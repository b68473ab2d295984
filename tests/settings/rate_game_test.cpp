/*
 * Runs the rating prompt and the direction arrows inside a small world, using the game's own panel
 * builders. The prompt's tests press buttons through onClick and then read what is left behind:
 * the panel's visibility, the links caught by a recording opener, and the preferences
 * kCanShowRateGame and kRateDone, which decide whether Show opens anything. The arrow tests call
 * Setup with a start and a target and compare each arrow's place on the canvas with the camera's
 * own projection.
 */
#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "content/ui/panel_kit.hpp"
#include "content/ui/rate_panel.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_point.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/direction_arrow.hpp"
#include "settings/rate_game.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace settings {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class RateGameTest : public ::testing::Test {
 protected:
  RateGameTest() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    // Links are caught here instead of being opened, and true tells the caller that the opening
    // worked.
    world.AddSystem<platform::Device>().SetLinkOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    world.GetActiveScene().CreateObject("Services").AddComponent<services::TavroBridge>().url = "https://store.example/game";
    platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>(content::ui::kReference);
    rate = &content::ui::BuildRatePanel(canvas);
    world.Step(kDt);
    // Show needs this flag at 1, so each test begins with the prompt allowed.
    Prefs().SetInt(base::keys::kCanShowRateGame, 1);
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  // The component's own object stays active; its first child is the part that Show and the buttons
  // switch.
  bool Shown() const { return rate->GetGameObject().GetChild(0)->IsActiveSelf(); }

  test_support::TempFolder temp;
  platform::World world;
  RateGame* rate = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RateGameTest, ThePromptShowsOnceADay) {
  rate->Show();
  EXPECT_TRUE(Shown());
  // Showing spends the day's permission, which is why the second Show below does nothing until the
  // flag is set again.
  EXPECT_EQ(Prefs().GetInt(base::keys::kCanShowRateGame), 0);
  rate->_Later->onClick.Invoke();
  EXPECT_FALSE(Shown());
  rate->Show();  // a second purchase the same day
  EXPECT_FALSE(Shown());
  Prefs().SetInt(base::keys::kCanShowRateGame, 1);  // the next day
  rate->Show();
  EXPECT_TRUE(Shown());
}

TEST_F(RateGameTest, RatingOpensTheStorePageOnlyAboveThreeStarsAndEndsThePrompt) {
  const struct {
    int stars;  // 0: none chosen, five count
    bool opens;
  } cases[] = {{0, true}, {4, true}, {3, false}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    opened.clear();
    // The case before ended with kRateDone at 1, which would keep this one's panel closed.
    Prefs().SetInt(base::keys::kRateDone, 0);
    Prefs().SetInt(base::keys::kCanShowRateGame, 1);
    // One panel serves all the cases, so the star count is put back by hand; the case with no star
    // pressed relies on this five.
    rate->_StarRate = 5;
    rate->Show();
    // Stars count from 1 and the buttons from 0: four stars press _Stars[3].
    if (c.stars > 0) rate->_Stars[static_cast<std::size_t>(c.stars - 1)]->onClick.Invoke();
    // Capturing begins after the panel is up, so the last line read below comes from the press on
    // Rate.
    test_support::LogCapture log;
    rate->_Rate->onClick.Invoke();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(!log.Infos().empty() && log.Infos().back() == "Rate", c.opens);
    EXPECT_EQ(Prefs().GetInt(base::keys::kRateDone), 1);
    // With the day's permission given again, only kRateDone can be what keeps the panel closed.
    Prefs().SetInt(base::keys::kCanShowRateGame, 1);
    rate->Show();
    EXPECT_FALSE(Shown());  // never again
  }
}

TEST_F(RateGameTest, ChosenStarsAreFilledTheRestEmpty) {
  rate->SelectStar(2);
  // SelectStar(2) counts stars, so the indices 0 and 1 are filled and the rest are empty. Both the
  // active state and the alpha are checked, since either alone could hide a filled star.
  for (std::size_t i = 0; i < rate->_Stars.size(); ++i) {
    const platform::GameObject& filled = *rate->_Stars[i]->GetGameObject().GetChild(0);
    EXPECT_EQ(filled.IsActiveSelf(), i < 2) << i;
    EXPECT_EQ(filled.GetComponent<platform::Image>()->GetColor().a, i < 2 ? 1.0f : 0.0f) << i;
  }
}

// Arrows on a canvas as big as the picture, under a camera looking along +Z at the X-Y plane.
class DirectionArrowTest : public ::testing::Test {
 protected:
  DirectionArrowTest() {
    // The picture and the canvas are both 1280 by 720, so a screen point and a canvas point can be
    // compared without scaling.
    render.SetPixelSize({1280.0f, 720.0f});
    platform::GameObject& eye = world.GetActiveScene().CreateObject("Main Camera");
    eye.SetTag(platform::Camera::kMainTag);
    eye.SetPosition({0.0f, 0.0f, -30.0f});
    eye.AddComponent<platform::Camera>();
    platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>(platform::Vec2(1280.0f, 720.0f));
    platform::GameObject& holder = world.GetActiveScene().CreateObject("Arrows");
    arrows = &holder.AddComponent<DirectionArrow>();
    for (int i = 0; i < 5; ++i) arrows->_Arrow.push_back(&content::ui::AddRect(canvas, "Arrow", {0, 0}, {0, 0}, {20, 20}));
    arrows->_CreateDistance = 3.0f;
    world.Step(kDt);
  }
  platform::World world;
  // Declared after world because its initialiser uses it; members are built in the order they are
  // declared.
  platform::RenderSystem& render = world.AddSystem<platform::RenderSystem>(nullptr, nullptr, nullptr);
  DirectionArrow* arrows = nullptr;
};

TEST_F(DirectionArrowTest, ArrowsLieAlongTheWayUpToTheTarget) {
  ASSERT_NE(arrows->_Camera, nullptr);
  arrows->Setup({0.0f, 0.0f}, {10.0f, 0.0f});
  // Arrows stand _CreateDistance apart from the start on: 0, 3, 6 and 9 on a way of length 10.
  for (std::size_t i = 0; i < 4; ++i) {
    const platform::GameObject& arrow = *arrows->_Arrow[i];
    EXPECT_TRUE(arrow.IsActiveSelf()) << i;
    EXPECT_NEAR(arrow.GetLocalEuler().z, 90.0f, 1e-3f);
    const platform::Vec3 expected = arrows->_Camera->WorldToScreenPoint({3.0f * static_cast<float>(i), 0.0f, 0.0f});
    EXPECT_NEAR(platform::UiPointOf(arrow).x, expected.x, 1e-2f) << i;
  }
  EXPECT_GT(platform::UiPointOf(*arrows->_Arrow[1]).x, platform::UiPointOf(*arrows->_Arrow[0]).x);
  EXPECT_FALSE(arrows->_Arrow[4]->IsActiveSelf());  // at 12, past the target
  // A way of no length shows no arrow at all, and the four left visible by the first call must be
  // hidden again.
  arrows->Setup({4.0f, 4.0f}, {4.0f, 4.0f});
  for (const platform::GameObject* arrow : arrows->_Arrow) EXPECT_FALSE(arrow->IsActiveSelf());
}

}  // namespace
}  // namespace settings
