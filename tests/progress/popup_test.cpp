/*
 * Checks the prompt that offers a purchase or, when gold is short, a way to get some, each with a
 * trial as the second choice. Every case shows one of the two forms, presses a button and looks at
 * which of the passed events ran and whether the prompt closed. The events append their names to a
 * shared list, so both the choice and the order can be compared.
 */
#include "progress/popup.hpp"

#include <gtest/gtest.h>

#include "support/shop_fixture.hpp"

namespace progress {
namespace {

using test_support::ShopGame;

class PopupTest : public ::testing::Test {
 protected:
  ShopGame game;
  Popup& popup = game.popup;
  std::vector<std::string> calls;

  // The listener copies the name but writes through this, so the event must not be invoked after
  // the fixture is gone.
  platform::Event<> Record(std::string name) {
    platform::Event<> event;
    event.AddListener([this, name] { calls.push_back(name); });
    return event;
  }
};

TEST_F(PopupTest, BothFormsSayTheirFixedTexts) {
  game.language.SetLanguage("zh");
  const struct {
    bool buy;
    int money, number;
    std::string title, trial, caption;
  } cases[] = {
      {true, 300, 1, "购买价格", "或试用 1 次？", "购买"},
      {true, 1500, 0, "购买价格", "或试用一天？", "购买"},
      {false, 500, 0, "现金不够", "试用1天？", "获取现金"},
      {false, 700, 3, "现金不够", "试用 3 次？", "获取现金"},
  };
  // A number of 0 selects the one-day wording, and any other number in the table is quoted as the
  // count of uses. The prompt is never closed between cases, so each call also has to replace the
  // texts of the one before.
  for (const auto& c : cases) {
    if (c.buy) {
      popup.BuyItem({}, c.money, {}, c.number);
    } else {
      popup.NotEnoughMoney({}, c.money, {}, c.number);
    }
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(game.PromptText(0), c.title);
    EXPECT_EQ(game.PromptText(1), std::to_string(c.money));
    EXPECT_EQ(game.PromptText(2), c.trial);
    EXPECT_EQ(game.PromptCaption(), c.caption);
  }
}

TEST_F(PopupTest, TheFirstButtonActsBeforeThePromptCloses) {
  bool shownDuringPurchase = false;
  platform::Event<> buy;
  buy.AddListener([&] { shownDuringPurchase = popup.IsShown(); });
  popup.BuyItem(buy, 300, Record("trial"), 1);
  ShopGame::Click(popup._Buttons[0]);
  EXPECT_TRUE(shownDuringPurchase);
  EXPECT_FALSE(popup.IsShown());
  EXPECT_TRUE(calls.empty());
}

// The second call must replace the first one's listeners. If they piled up, the click would record
// "buy" as well.
TEST_F(PopupTest, OnlyThePromptShownLastActs) {
  popup.BuyItem(Record("buy"), 300, Record("trial"), 1);
  popup.NotEnoughMoney(Record("get gold"), 300, Record("trial 2"), 1);
  ShopGame::Click(popup._Buttons[0]);
  EXPECT_EQ(calls, (std::vector<std::string>{"get gold"}));
}

TEST_F(PopupTest, TheTrialRunsOnlyWhenTheVideoIsWatched) {
  const struct {
    platform::AdAnswer answer;
    std::vector<std::string> calls;
  } cases[] = {{platform::AdAnswer::kCloseEarly, {}},
               {platform::AdAnswer::kDecline, {}},
               {platform::AdAnswer::kWatch, {"trial"}}};
  for (const auto& c : cases) {
    calls.clear();
    game.ads.SetAnswer(c.answer);
    popup.NotEnoughMoney(Record("get gold"), 300, Record("trial"), 2);
    ShopGame::Click(popup._Buttons[1]);
    game.Step();
    EXPECT_EQ(calls, c.calls);
    EXPECT_FALSE(popup.IsShown());
  }
}

}  // namespace
}  // namespace progress
