/*
 * Drives the map list of a whole shop game and checks what choosing a map leads to. An owned map
 * starts at once, a pending reward has to be collected first, and a locked map brings up a prompt
 * whose buttons lead to the gold page, a purchase or a trial. The tests press the real buttons,
 * then step the game and read which map is playing, what was logged and which marks are shown.
 */
#include "progress/maps_ui.hpp"

#include <gtest/gtest.h>

#include "platform/core/child_index.hpp"
#include "support/shop_fixture.hpp"

namespace progress {
namespace {

using test_support::ShopGame;

class MapsUITest : public ::testing::Test {
 protected:
  ShopGame game;
  // Bound to a member of game, so game has to stay declared before it.
  MapsUI& maps = game.maps;

  void Open() { maps.Open(); }
  bool ListShown() const { return maps.GetGameObject().GetChild(0)->IsActiveSelf(); }
  // Advances four frames before reading, so a start requested by a click has time to take effect.
  int Playing() {
    game.Step(4);
    return game.mapControl._MapPlaying;
  }
};

TEST_F(MapsUITest, AnOwnedMapStartsAtOnceWhenNothingIsPending) {
  game.shop._InforMaps[1].owned = true;
  maps.UpdateMaps();
  Open();
  ShopGame::Click(maps._Maps[1].button);
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(game.Logged("play_level_02"));
}

TEST_F(MapsUITest, APendingRewardIsCollectedBeforeTheMapStarts) {
  game.summary.Plus(SummaryKind::kTrapUsePoints, 10.0f);
  Open();
  maps.Select(0);
  // With -1 in place, a load of map 0 can't be mistaken for a value that was there before.
  game.mapControl._MapPlaying = -1;  // marks "no load yet"
  EXPECT_TRUE(game.summary.GetGameObject().GetChild(0)->IsActiveSelf());
  EXPECT_EQ(Playing(), -1);
  EXPECT_FALSE(game.Logged("play_level_01"));

  ShopGame::Click(game.summary._GetRewardButton);
  EXPECT_EQ(Playing(), 0);
  EXPECT_TRUE(game.Logged("play_level_01"));
  EXPECT_EQ(game.summary._Amount[3], 0.0f);
}

TEST_F(MapsUITest, ALockedMapWithTooLittleGoldLeadsToTheGoldPage) {
  game.language.SetLanguage("zh");  // the one-day trial's text as quoted
  Open();
  maps.Select(1);
  EXPECT_EQ(game.PromptText(0), Popup::ShortTitle());
  EXPECT_EQ(game.PromptText(2), "试用1天？");
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_FALSE(ListShown());
  EXPECT_TRUE(platform::ChildAt(game.shop.GetGameObject(), {0, 0, 2})->IsActiveSelf());
}

TEST_F(MapsUITest, ABoughtMapStartsAndIsUnlockedInTheShopToo) {
  game.SetGold(500);
  Open();
  maps.Select(1);
  ShopGame::Click(game.popup._Buttons[0]);
  // The 500 gold set above is exactly the price, so the purchase leaves nothing.
  EXPECT_EQ(game.Gold(), 0);
  EXPECT_EQ(game.shop.MapOwned(1), Usability::kOwned);
  EXPECT_FALSE(game.shop._Maps[1].locked->IsActiveSelf());
  EXPECT_FALSE(maps._Maps[1].locked->IsActiveSelf());
  EXPECT_FALSE(ListShown());
  EXPECT_EQ(Playing(), 1);
}

TEST_F(MapsUITest, AMapTrialStartsTheMapAndShowsItsMark) {
  Open();
  maps.Select(1);
  ShopGame::Click(game.popup._Buttons[1]);
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(game.shop.MapOwned(1), Usability::kOnTrial);
  EXPECT_TRUE(maps._Maps[1].trial->IsActiveSelf());
  EXPECT_TRUE(game.Logged("trial_map_02"));
}

}  // namespace
}  // namespace progress
