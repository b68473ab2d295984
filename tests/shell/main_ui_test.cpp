/*
 * Drives the switch between the home screen and a level, through GoIngame and the settings' home
 * button, and checks what shows on each side. The fixture builds the settings panel and the
 * covering animation on the shop game's canvas, then hands MainUI its level group, home group and
 * animator. Entering swaps the groups at once while the map follows some frames later; leaving
 * goes straight home, or by way of the result panel when the summary has counted something.
 */
#include "shell/main_ui.hpp"

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "city/fx_control.hpp"
#include "content/sky_table.hpp"
#include "content/ui/loading_cover.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/settings_panel.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/ui_rect.hpp"
#include "settings/audio_control.hpp"
#include "settings/setting.hpp"
#include "support/shop_fixture.hpp"

namespace shell {
namespace {

// The shop's small game with the settings, effects, audio and the screen switch: a home group,
// a level group and the trap bar (shown in a level), and a covering animation.
class MainUITest : public ::testing::Test {
 protected:
  MainUITest() {
    platform::Scene& scene = game.world.GetActiveScene();
    scene.CreateObject("Data").AddComponent<base::Data>();
    scene.CreateObject("Fx").AddComponent<city::FxControl>();
    scene.CreateObject("Audio").AddComponent<settings::AudioControl>();
    content::ui::PanelData data;
    data.graphicsNames = {"G0", "G1", "G2", "G3", "G4", "G5"};
    data.skies = content::LoadSkyTable();
    data.musicNames = data.soundNames = data.vibrateNames = {"Off", "On"};
    setting = &content::ui::BuildSettingsPanel(game.canvas, data, nullptr);
    platform::Animator& animator = content::ui::BuildLoadingCover(game.canvas);
    ui = &scene.CreateObject("Main UI").AddComponent<MainUI>();
    // The order matters: IsIngame follows the first entry alone, so the level group must come
    // before the trap bar.
    ui->_IngameON = {&scene.CreateObject("Level UI"), &game.bar.GetGameObject()};
    ui->_HomeON = {&scene.CreateObject("Home UI")};
    ui->_Loading = &animator;
    // The level's objects are hidden before the first frame, so the game begins on the home
    // screen.
    ui->_IngameON[0]->SetActive(false);
    game.bar.GetGameObject().SetActive(false);
    game.Step();
  }
  [[nodiscard]] bool HomeShown() const { return ui->_HomeON[0]->IsActiveSelf(); }
  [[nodiscard]] bool BarShown() const { return game.bar.GetGameObject().IsActiveSelf(); }
  [[nodiscard]] bool ResultShown() const { return game.summary.GetGameObject().GetChild(0)->IsActiveSelf(); }
  [[nodiscard]] const std::string& Covering() const { return ui->_Loading->GetCurrentStateName(); }
  // How much of the canvas's height the covering shutter hides.
  [[nodiscard]] float CoveredFraction() const {
    // Only heights are compared, both in canvas units: 0 means the shutter is rolled up, 1 that it
    // is as tall as the canvas.
    const platform::Rect cover = ui->_Loading->GetGameObject().GetComponent<platform::UiRect>()->GetCanvasRect();
    const platform::Rect whole = game.canvas.GetComponent<platform::Canvas>()->GetRect();
    return cover.Size().y / whole.Size().y;
  }

  test_support::ShopGame game;
  settings::Setting* setting = nullptr;
  MainUI* ui = nullptr;
};

TEST_F(MainUITest, PlayEntersALevelOnMapZero) {
  EXPECT_FALSE(ui->IsIngame());
  // Starts from another map, so that the 0 checked at the end can only come from entering the
  // level.
  game.mapControl._MapPlaying = 1;
  ui->GoIngame();
  EXPECT_TRUE(ui->IsIngame());
  EXPECT_TRUE(BarShown());
  EXPECT_FALSE(HomeShown());
  EXPECT_EQ(Covering(), MainUI::kLoadingState);
  EXPECT_TRUE(setting->_HomeButton->GetGameObject().IsActiveSelf()) << "the settings switched to their level form";
  EXPECT_TRUE(game.ads.IsBannerShown());
  // The groups, the cover and the banner above changed within the call; the map is checked only
  // after these frames.
  game.Step(2);
  EXPECT_EQ(game.mapControl._MapPlaying, 0);
}

TEST_F(MainUITest, LeavingWithNothingCountedGoesHomeAtOnce) {
  ui->GoIngame();
  game.Step(2);
  setting->_HomeButton->onClick.Invoke();
  // No frame runs between the click and these checks, so the way home is taken inside the click
  // itself.
  EXPECT_FALSE(ResultShown());
  EXPECT_FALSE(ui->IsIngame());
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(setting->_HomeButton->GetGameObject().IsActiveSelf());
}

TEST_F(MainUITest, LeavingWithACountGoesHomeOnceTheGoldIsCollected) {
  ui->GoIngame();
  game.Step(2);
  game.summary.Plus(progress::SummaryKind::kFloorsDestroyed, 12.0f);
  // Gold per unit counted, with only the first kind paying: 12 floors at 2 each give the 24
  // checked below.
  game.summary._Gold = {2.0f, 0.0f, 0.0f, 0.0f};
  setting->_HomeButton->onClick.Invoke();
  EXPECT_TRUE(ResultShown());
  EXPECT_TRUE(ui->IsIngame()) << "the result panel shows over the level";
  game.summary._GetRewardButton->onClick.Invoke();
  // Going home waits for the collected gold, so the game is given five seconds from the present
  // time.
  game.StepTo(game.world.GetClock().GetTime() + 5.0);
  EXPECT_EQ(game.Gold(), 24);
  EXPECT_FALSE(ui->IsIngame());
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(game.summary._Amount[0], 0.0f) << "the summary is cleared on the way home";
}

TEST_F(MainUITest, TheShutterCoversEverySwitchAndRollsUpAgain) {
  EXPECT_EQ(CoveredFraction(), 0.0f) << "out of sight at the start";
  // Entering comes first because the home button leads out of a level. Nothing is counted in
  // between, so the second pass goes home without the result panel.
  for (const bool toLevel : {true, false}) {
    SCOPED_TRACE(toLevel);
    if (toLevel) {
      ui->GoIngame();
    } else {
      setting->_HomeButton->onClick.Invoke();
    }
    game.Step();
    EXPECT_EQ(Covering(), MainUI::kLoadingState);
    EXPECT_NEAR(CoveredFraction(), 1.0f, 1e-5f) << "the whole screen is covered while the screens trade places";
    // One second is enough for the cover to finish and fall back to its idle state, ready for the
    // next switch.
    game.StepTo(game.world.GetClock().GetTime() + 1.0);
    EXPECT_EQ(Covering(), content::ui::kCoverIdleState);
    EXPECT_EQ(CoveredFraction(), 0.0f);
  }
}

TEST_F(MainUITest, TheLevelIsOnWhileTheFirstLevelObjectShows) {
  // The third case is the telling one: the second object showing by itself does not count as being
  // in a level.
  const struct {
    bool first;
    bool second;
    bool ingame;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
  for (const auto& c : cases) {
    ui->_IngameON[0]->SetActive(c.first);
    ui->_IngameON[1]->SetActive(c.second);
    EXPECT_EQ(ui->IsIngame(), c.ingame) << c.first << c.second;
  }
}

TEST_F(MainUITest, ATrialFromTheShopArmsTheTrapOnlyInALevel) {
  // The cases use different ids, so a trial begun in the first cannot pass for the second's.
  const struct {
    bool ingame;
    int id;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ingame);
    ui->_IngameON[0]->SetActive(c.ingame);
    // The bar is shown and reset in both cases, which leaves the level group as the condition that
    // decides whether the trap is armed.
    game.bar.GetGameObject().SetActive(true);
    game.bar.ResetALL();
    game.shop.ChooseTrap(1, c.id);
    test_support::ShopGame::Click(game.popup._Buttons[1]);
    game.Step();
    EXPECT_EQ(game.bar._UI[1].active[static_cast<std::size_t>(c.id)], c.ingame);
  }
}

}  // namespace
}  // namespace shell
