/*
 * Replays map 1 and checks that the same map returns with the play's counts cleared. The ad is
 * checked straight after the call, the map and the summary only after four more frames.
 */
#include <gtest/gtest.h>

#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/services/ad_service.hpp"
#include "support/shop_fixture.hpp"

namespace shell {
namespace {

TEST(ReplayTest, ReplayingReloadsTheMapInPlayClearsThePlayAndAsksForAnInterstitial) {
  test_support::ShopGame game;
  game.StepTo(50.0);  // past the least time before the first interstitial
  game.mapControl.LoadMap(1);
  game.Step(4);
  ASSERT_EQ(game.mapControl._MapPlaying, 1);
  game.summary._DestroyFloorAmount = 7;
  game.summary._DestroyPercentComplete = {false, false, true};

  // Taken just before the replay, so records left by the set-up do not count.
  const std::size_t shown = game.ads.GetRecords().size();
  game.mapControl.ResetCurrentMap();
  EXPECT_GT(game.ads.GetRecords().size(), shown) << "an interstitial asked for and shown";
  game.Step(4);
  EXPECT_EQ(game.mapControl._MapPlaying, 1) << "the same map, not map 0";
  EXPECT_EQ(game.summary._DestroyFloorAmount, 0);
  EXPECT_FALSE(game.summary._DestroyPercentComplete[2]);
}

}  // namespace
}  // namespace shell
