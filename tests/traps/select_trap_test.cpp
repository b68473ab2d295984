/*
 * Drives the trap selection bar through its calls and its buttons, and checks which trap is armed,
 * which family is open, and what the hint, the cooldown overlay and the purchase popup show. One
 * ShopGame per test holds the bar, the shop, the popup, the preferences and the clock. Tests write
 * ownership or gold first and select afterwards, since a selection is judged by what is owned at
 * that moment. ResetALL puts the bar at the start of a level with trap (0, 0) armed, and GoHome
 * disarms everything and hides the tabs.
 */
#include "traps/select_trap.hpp"

#include <gtest/gtest.h>

#include "platform/core/child_index.hpp"
#include "platform/ui/image.hpp"
#include "support/shop_fixture.hpp"

namespace traps {
namespace {

using test_support::ShopGame;

// Lists every armed trap as (family, trap) in rising order, rather than just the first, so a trap
// left armed by mistake beside the right one fails the comparison.
std::vector<std::pair<int, int>> Armed(const SelectTrap& bar) {
  std::vector<std::pair<int, int>> armed;
  for (std::size_t i = 0; i < bar._UI.size(); ++i) {
    for (std::size_t k = 0; k < bar._UI[i].active.size(); ++k) {
      if (bar._UI[i].active[k]) armed.emplace_back(static_cast<int>(i), static_cast<int>(k));
    }
  }
  return armed;
}

// Gives the lowest family whose panel of traps is active, or -1 when all are closed. This is
// independent of what is armed.
int OpenFamily(const SelectTrap& bar) {
  for (std::size_t i = 0; i < bar._UI.size(); ++i) {
    if (bar._UI[i].trapsType->IsActiveSelf()) return static_cast<int>(i);
  }
  return -1;
}

class SelectTrapTest : public ::testing::Test {
 protected:
  ShopGame game;
  SelectTrap& bar = game.bar;

  // Sets the shop's flag directly: no gold is spent and the bar is not told, so the effect shows
  // at the next selection.
  void Own(int type, int id) { game.shop._Infor[static_cast<std::size_t>(type)].owned[static_cast<std::size_t>(id)] = true; }
};

TEST_F(SelectTrapTest, TheTreeGivesEveryFamilyItsTrapsAndTheDesignersCooldowns) {
  ASSERT_EQ(bar._UI.size(), 5u);
  for (const SelectUI& ui : bar._UI) {
    EXPECT_EQ(ui.traps.size(), 2u);
    EXPECT_EQ(ui.cooldown, (std::vector<float>{4.0f, 4.0f}));
    EXPECT_EQ(ui.resetEvent.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_NE(ui.cooldownImage[k], nullptr);
  }
  EXPECT_TRUE(Armed(bar).empty());
  EXPECT_EQ(OpenFamily(bar), -1);
}

TEST_F(SelectTrapTest, ArmingAndDisarmingFollowTheLevel) {
  bar.ResetALL();
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(OpenFamily(bar), 0);
  // Nothing was given to the player before this, so trap (0, 0) is usable from the start.
  EXPECT_FALSE(bar._UI[0].locked[0]->IsActiveSelf());

  // Must come before SelectType: without an owned trap, family 2 would behave like family 3 below
  // and leave (0, 0) armed.
  Own(2, 1);
  bar.SelectType(2);  // trap (2, 0) is locked: the first usable one is armed
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_TRUE(bar._UI[2].selectTrap[1]->IsActiveSelf());
  EXPECT_FALSE(bar._UI[0].selectTrap[0]->IsActiveSelf());

  bar.Select(2, 0);  // a locked pick arms and disarms nothing
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{2, 1}}));

  bar.SelectType(3);  // no usable trap in family 3: the earlier trap stays armed
  EXPECT_EQ(OpenFamily(bar), 3);
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{2, 1}}));

  // The armed trap and the open family may differ: (0, 0) is armed here while family 3 is the one
  // open.
  bar.Select(0, 0);
  bar.SelectType(3);  // the open family's tab changes nothing
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{0, 0}}));

  // Disarming leaves the panel as it was, which is why family 3 is still open afterwards.
  bar.DontSelectTrap();
  EXPECT_TRUE(Armed(bar).empty());
  EXPECT_EQ(OpenFamily(bar), 3);

  bar.GoHome();
  EXPECT_TRUE(Armed(bar).empty());
  // The field type is the family's tab, not the panel trapsType that OpenFamily reads, so this
  // checks that the tabs themselves are gone.
  for (const SelectUI& ui : bar._UI) EXPECT_FALSE(ui.type->IsActiveSelf());
}

TEST_F(SelectTrapTest, TheTabsAndButtonsArmWhatTheyShow) {
  bar.ResetALL();
  // Trap (1, 0) stays locked, so the tab has to pass over it and arm (1, 1).
  Own(1, 1);
  ShopGame::Click(bar._UI[1].type->GetComponent<platform::Button>());
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{1, 1}}));
  ShopGame::Click(bar._UI[0].type->GetComponent<platform::Button>());
  ShopGame::Click(bar._UI[0].traps[0]->GetComponent<platform::Button>());
  EXPECT_EQ(Armed(bar), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(SelectTrapTest, ResettingTheLevelResetsEveryTrapOnce) {
  int resets = 0;
  for (SelectUI& ui : bar._UI) {
    for (platform::Event<>& reset : ui.resetEvent) reset.AddListener([&resets] { ++resets; });
  }
  bar.ResetALL();
  // Five families of two traps make 10 events, each with one listener; GoHome fires them all once
  // more, making 20.
  EXPECT_EQ(resets, 10);
  bar.GoHome();
  EXPECT_EQ(resets, 20);
}

TEST_F(SelectTrapTest, TheHintShowsOnceForTheFirstListedTrapOfItsFamily) {
  // The two lists pair up by index: they name traps (1, 0) and (1, 1), both of family 1, with (1,
  // 0) first.
  bar._TutorialType = {1, 1};
  bar._TutorialID = {0, 1};
  Own(1, 0);
  Own(1, 1);
  platform::Preferences& prefs = game.storage.GetPreferences();

  // Picked before the hint has ever been shown, so its absence comes from the place in the list
  // and not from an earlier use.
  bar.Select(1, 1);  // listed second in its family: never hinted
  EXPECT_FALSE(bar._Tutorial->IsActiveSelf());
  EXPECT_EQ(prefs.GetInt(base::keys::TutorialFirstUse(1, 1)), 0);

  bar.Select(1, 0);
  EXPECT_TRUE(bar._Tutorial->IsActiveSelf());
  EXPECT_EQ(prefs.GetInt(base::keys::TutorialFirstUse(1, 0)), 1);
  // The hint hides itself once __TutorialTimeOff has passed on the world's clock.
  game.StepTo(game.world.GetClock().GetTime() + bar.__TutorialTimeOff);
  EXPECT_FALSE(bar._Tutorial->IsActiveSelf());

  bar.Select(1, 0);
  EXPECT_FALSE(bar._Tutorial->IsActiveSelf());
}

TEST_F(SelectTrapTest, TheCooldownOverlayDrainsAndHides) {
  game.StepTo(10.0);
  SelectUI& ui = bar._UI[0];
  // The cooldown is started by hand, without using a trap. It lasts 4 seconds: at 11 one quarter
  // has passed and 0.75 is left, and at 14 the overlay hides with its fill back at 1 for the next
  // use.
  ui.cooldownStart[0] = 10.0f;
  platform::Image& overlay = *ui.cooldownImage[0];
  overlay.GetGameObject().SetActive(true);

  game.StepTo(11.0);
  EXPECT_FLOAT_EQ(overlay.GetFillAmount(), 0.75f);
  EXPECT_TRUE(overlay.GetGameObject().IsActiveSelf());
  game.StepTo(14.0);
  EXPECT_FALSE(overlay.GetGameObject().IsActiveSelf());
  EXPECT_FLOAT_EQ(overlay.GetFillAmount(), 1.0f);
}

TEST_F(SelectTrapTest, ALockedPickOffersTheTrapByTheGoldAtHand) {
  const int price = game.shop._Traps[0].price[1];
  const struct {
    int gold;
    std::string title;
    // Gold equal to the price is enough for the buying form; one less gives the shortfall form.
    std::string caption;
  } cases[] = {{price, progress::Popup::BuyTitle(), progress::Popup::BuyCaption()},
               {price - 1, progress::Popup::ShortTitle(), progress::Popup::ShortCaption()}};
  for (const auto& c : cases) {
    game.SetGold(c.gold);
    // The popup is not closed between the cases, so the second pick has to replace the texts of
    // the first.
    bar.Select(0, 1);
    EXPECT_TRUE(game.popup.IsShown());
    EXPECT_EQ(game.PromptText(0), c.title);
    EXPECT_EQ(game.PromptText(1), std::to_string(price));
    EXPECT_EQ(game.PromptCaption(), c.caption);
  }
  // Depends on the shortfall case being the last in the table, because the popup still shows that
  // form here.
  ShopGame::Click(game.popup._Buttons[0]);  // the shortfall form leads to the gold page
  EXPECT_TRUE(game.shop.GetGameObject().GetChild(0)->IsActiveSelf());
  EXPECT_TRUE(platform::ChildAt(game.shop.GetGameObject(), {0, 0, 2})->IsActiveSelf());
  EXPECT_FALSE(game.popup.IsShown());
}

}  // namespace
}  // namespace traps
