/*
 * Tests the shop as a player works it: picking a locked trap or map opens a prompt whose first
 * button buys with gold and whose second plays an advertisement for a trial. A ShopGame supplies
 * the shop, the trap bar, the map list, the gold, the advertisements and the storage, and the
 * tests check that a grant shows both in the shop and in the bar or map list. After a click that
 * plays an advertisement, a Step is needed before the reward is read. Trap trials are counted in
 * uses, while a map trial lasts until TrialEnd.
 */
#include "progress/shop_control.hpp"

#include <gtest/gtest.h>

#include "platform/core/child_index.hpp"
#include "support/shop_fixture.hpp"

namespace progress {
namespace {

using test_support::ShopGame;

class ShopControlTest : public ::testing::Test {
 protected:
  ShopGame game;
  ShopControl& shop = game.shop;
  traps::SelectTrap& bar = game.bar;

  bool Shown(const platform::GameObject* object) const { return object != nullptr && object->IsActiveSelf(); }
  bool Shown(const platform::Text* label) const { return label != nullptr && label->GetGameObject().IsActiveSelf(); }

  /// Picks a locked trap in the bar and watches the prompt's trial advertisement to the end.
  void TrialFromBar(int type, int id) {
    // Select does not arm a locked trap but opens the prompt; button 1 is the trial, and the Step
    // lets the advertisement finish and its reward arrive.
    bar.Select(type, id);
    ShopGame::Click(game.popup._Buttons[1]);
    game.Step();
  }
};

TEST_F(ShopControlTest, TheFirstRunOwnsWhatTheDesignerOwns) {
  const struct {
    int type, id;
    Usability answer;
  } cases[] = {{0, 0, Usability::kOwned}, {0, 1, Usability::kLocked}, {4, 1, Usability::kLocked}};
  for (const auto& c : cases) EXPECT_EQ(shop.TrapCanUse(c.type, c.id), c.answer) << c.type << "," << c.id;
  EXPECT_EQ(shop.MapOwned(0), Usability::kOwned);
  EXPECT_EQ(shop.MapOwned(1), Usability::kLocked);
  // trialNumber is how many uses one trial grants and remaining how many are left, so a new game
  // saves 3 and 0.
  EXPECT_NE(game.SavedTraps().find(R"({"owned":[true,false],"trialNumber":[3,3],"remaining":[0,0]})"), std::string::npos);
}

TEST_F(ShopControlTest, TrialUsesRunOutAndLockTheTrapInShopAndBar) {
  bar.ResetALL();
  TrialFromBar(0, 1);
  EXPECT_EQ(shop.TrapCanUse(0, 1), Usability::kOnTrial);
  EXPECT_TRUE(bar._UI[0].active[1]);
  EXPECT_EQ(shop._Traps[0].trialText[1]->GetText(), "3");
  EXPECT_EQ(bar._UI[0].trialText[1]->GetText(), "3");
  EXPECT_TRUE(game.Logged("trial_type_01_trap_02"));

  // Two uses take the label from 3 to 2 to 1 with the trap still unlocked; the third, after the
  // loop, reaches 0 and locks it again in both places.
  for (const std::string left : {"2", "1"}) {
    shop.UseTrialTrap(0, 1);
    EXPECT_EQ(bar._UI[0].trialText[1]->GetText(), left);
    EXPECT_FALSE(Shown(bar._UI[0].locked[1]));
  }
  shop.UseTrialTrap(0, 1);
  EXPECT_EQ(shop.TrapCanUse(0, 1), Usability::kLocked);
  EXPECT_TRUE(Shown(shop._Traps[0].locked[1]));
  EXPECT_FALSE(Shown(shop._Traps[0].trialText[1]));
  EXPECT_TRUE(Shown(bar._UI[0].locked[1]));
  EXPECT_FALSE(Shown(bar._UI[0].selectTrap[1]));
  EXPECT_FALSE(Shown(bar._UI[0].trialText[1]));

  // A use the trap counts its own way after the last one spends nothing more.
  shop.UseTrialTrap(0, 1);
  // The count stops at 0; a saved -1 would make the loader treat the record as damaged.
  EXPECT_EQ(shop._Infor[0].remaining[1], 0);
  // Picked again, it is offered rather than armed.
  bar.Select(0, 1);
  EXPECT_TRUE(game.popup.IsShown());
  EXPECT_FALSE(bar._UI[0].selectTrap[1]->IsActiveSelf());
}

TEST_F(ShopControlTest, TrialsAddUpWhereverTheyAreTaken) {
  TrialFromBar(0, 1);
  shop.UseTrialTrap(0, 1);
  TrialFromBar(0, 1);  // 2 left, then 3 more
  EXPECT_EQ(shop._Infor[0].remaining[1], 5);
  EXPECT_EQ(bar._UI[0].trialText[1]->GetText(), "5");
  // Trap (1, 0) starts with no uses, and choosing it in the shop while it is on trial still opens
  // the prompt, so two trials of 3 make 6.
  shop.ChooseTrap(1, 0);
  ShopGame::Click(game.popup._Buttons[1]);
  game.Step();
  shop.ChooseTrap(1, 0);
  ShopGame::Click(game.popup._Buttons[1]);
  game.Step();
  EXPECT_EQ(shop._Infor[1].remaining[0], 6);
  EXPECT_NE(game.SavedTraps().find(R"("remaining":[6,0])"), std::string::npos);
}

// The prompt depends on the balance when the trap is chosen: at price - 1 the first button opens
// shop page 2 and spends nothing, at exactly price it buys and leaves 0.
TEST_F(ShopControlTest, ExactGoldBuysATrapAndOneLessOffersMoreGold) {
  const int price = shop._Traps[1].price[0];
  game.SetGold(price - 1);
  shop.ChooseTrap(1, 0);
  EXPECT_EQ(game.PromptText(0), Popup::ShortTitle());
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_EQ(game.Gold(), price - 1);
  EXPECT_TRUE(Shown(platform::ChildAt(shop.GetGameObject(), {0, 0, 2})));

  game.SetGold(price);
  shop.ChooseTrap(1, 0);
  EXPECT_EQ(game.PromptText(0), Popup::BuyTitle());
  EXPECT_EQ(game.PromptText(2), Popup::BuyTrialText(3));
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_EQ(game.Gold(), 0);
  EXPECT_EQ(shop.TrapCanUse(1, 0), Usability::kOwned);
  EXPECT_FALSE(Shown(shop._Traps[1].locked[0]));
  EXPECT_FALSE(Shown(shop._Traps[1].priceText[0]));
  EXPECT_NE(game.SavedTraps().find(R"({"owned":[true,false])"), std::string::npos);

  shop.ChooseTrap(1, 0);  // owned: nothing more to offer
  EXPECT_FALSE(game.popup.IsShown());
}

// The balance has to be checked again at the click, because the prompt was opened while the gold
// still sufficed. A refused payment leaves both the gold and the lock as they were.
TEST_F(ShopControlTest, APurchaseTheWalletRefusesGrantsNothing) {
  const int price = shop._Traps[1].price[0];
  game.SetGold(price);
  shop.ChooseTrap(1, 0);
  game.SetGold(price - 1);  // spent elsewhere while the prompt was up
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_EQ(game.Gold(), price - 1);
  EXPECT_EQ(shop.TrapCanUse(1, 0), Usability::kLocked);
}

TEST_F(ShopControlTest, BuyingATrapOnTrialOwnsItWithNoUsesLeft) {
  TrialFromBar(0, 1);
  shop.UseTrialTrap(0, 1);
  game.SetGold(shop._Traps[0].price[1]);
  shop.ChooseTrap(0, 1);
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_EQ(shop._Infor[0].remaining[1], 0);
  EXPECT_EQ(shop.TrapCanUse(0, 1), Usability::kOwned);
  EXPECT_FALSE(Shown(bar._UI[0].trialText[1]));
}

TEST_F(ShopControlTest, AMapTrialLastsUntilTheTrialsEnd) {
  shop.ChooseMap(1);
  ShopGame::Click(game.popup._Buttons[1]);
  game.Step();
  EXPECT_EQ(shop.MapOwned(1), Usability::kOnTrial);
  EXPECT_TRUE(Shown(shop._Maps[1].trial));
  EXPECT_TRUE(Shown(game.maps._Maps[1].trial));
  EXPECT_TRUE(game.Logged("trial_map_02"));
  // A map on trial opens no prompt, unlike a trap on trial, whose uses can be topped up.
  shop.ChooseMap(1);
  EXPECT_FALSE(game.popup.IsShown());

  shop.TrialEnd();
  EXPECT_EQ(shop.MapOwned(1), Usability::kLocked);
  EXPECT_FALSE(Shown(game.maps._Maps[1].trial));
  EXPECT_TRUE(Shown(shop._Maps[1].locked));
}

TEST_F(ShopControlTest, AMapBoughtInTheShopIsSavedAndUnlocked) {
  game.SetGold(shop._Maps[1].price);
  shop.ChooseMap(1);
  EXPECT_EQ(game.PromptText(2), Popup::BuyTrialText(0));
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_EQ(game.Gold(), 0);
  EXPECT_EQ(shop.MapOwned(1), Usability::kOwned);
  EXPECT_FALSE(Shown(game.maps._Maps[1].locked));
  game.storage.Flush();
  EXPECT_EQ(game.storage.Read("Shop Maps.json").value_or(""),
            R"({"Items":[{"owned":true,"trial":false},{"owned":true,"trial":false}]})");
}

TEST_F(ShopControlTest, OpeningAPageShowsItAloneWithItsTabLit) {
  shop.OpenShop(2);
  for (int page = 0; page < 3; ++page) {
    const bool chosen = page == 2;
    EXPECT_EQ(Shown(platform::ChildAt(shop.GetGameObject(), {0, 0, static_cast<std::size_t>(page)})), chosen);
    EXPECT_EQ(Shown(shop._ShopButtons[static_cast<std::size_t>(page)]->GetGameObject().GetChild(1)), chosen);
  }
  ShopGame::Click(shop._ShopButtons[1]);
  EXPECT_TRUE(Shown(platform::ChildAt(shop.GetGameObject(), {0, 0, 1})));
  shop.CloseShop();
  // Closing is checked on child 0, the first step of the page path {0, 0, page}, so the pages are
  // hidden through their parent.
  EXPECT_FALSE(Shown(shop.GetGameObject().GetChild(0)));
}

// A handler added twice would run twice per click. Repeated SetupALL calls therefore have to leave
// one listener on a control, including those of the bar and the map list.
TEST_F(ShopControlTest, RepeatedSetUpsLeaveOneHandlerPerControl) {
  shop.SetupALL();
  shop.SetupALL();
  EXPECT_EQ(shop._Traps[0].button[1]->onClick.GetListenerCount(), 1u);
  EXPECT_EQ(shop._Maps[1].button->onClick.GetListenerCount(), 1u);
  EXPECT_EQ(shop._BuyButtons[0]->onClick.GetListenerCount(), 1u);
  EXPECT_EQ(bar._UI[0].traps[1]->GetComponent<platform::Button>()->onClick.GetListenerCount(), 1u);
  EXPECT_EQ(game.maps._Maps[1].button->onClick.GetListenerCount(), 1u);
}

TEST_F(ShopControlTest, TheGoldOfferPaysAfterTheVideoAndIsLoggedAtOnce) {
  const struct {
    platform::AdAnswer answer;
    int gold;
  } cases[] = {{platform::AdAnswer::kCloseEarly, 0}, {platform::AdAnswer::kWatch, 500}};
  for (const auto& c : cases) {
    // Gold is reset for both answers, so closing early leaves 0 and watching to the end leaves
    // exactly 500.
    game.SetGold(0);
    game.ads.SetAnswer(c.answer);
    ShopGame::Click(shop._BuyButtons[0]);
    game.Step();
    EXPECT_EQ(game.Gold(), c.gold);
  }
  EXPECT_EQ(shop._GoldText[0]->GetText(), "+500");
  EXPECT_TRUE(game.Logged("watch_ad_to_get_500_gold"));
}

}  // namespace
}  // namespace progress
