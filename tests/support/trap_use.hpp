#pragma once
// One use of a trap on trial in the trap game, checked against its row of the bookkeeping table:
// the overlay and its start, the achievement, the use event, the mission of distinct traps, the
// use points, the trial use, the cooldown that ends with the overlay, and the reset event that
// lets the trap fire again.

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"
#include "traps/trap_frame.hpp"

namespace test_support {

/// A trap's row of the bookkeeping table: its use points and its achievement.
struct UseRow {
  float amount;
  int achievement;
};

/// Runs `use` (which fires `trap`, armed and on trial, and returns the game time of the tap) and
/// checks the bookkeeping of that one use against `row`.
inline void ExpectOneUse(TrapGame& t, traps::TrapFrame& trap, const UseRow& row, const std::function<double()>& use) {
  traps::SelectUI& bar = t.game.bar._UI[static_cast<std::size_t>(trap._Type)];
  const auto id = static_cast<std::size_t>(trap._ID);
  int& trials = t.game.shop._Infor[static_cast<std::size_t>(trap._Type)].remaining[id];
  platform::GameObject& overlay = bar.cooldownImage[id]->GetGameObject();
  const int trialsBefore = trials;
  const float achievementBefore = t.AchievementCount(row.achievement);
  const std::size_t eventsBefore = t.EventCount();
  const float pointsBefore = t.game.summary._Amount[3];
  ASSERT_TRUE(bar.active[id]);
  ASSERT_GT(trialsBefore, 0);

  const double used = use();
  EXPECT_TRUE(overlay.IsActiveSelf());
  EXPECT_EQ(bar.cooldownStart[id], static_cast<float>(used));
  EXPECT_EQ(t.AchievementCount(row.achievement), achievementBefore + 1.0f);
  EXPECT_EQ(t.EventCount(), eventsBefore + 1);
  EXPECT_TRUE(t.game.Logged(progress::UseEventName(trap._Type, trap._ID)));
  EXPECT_EQ(t.TrapsUsedMission(), 1.0f);
  EXPECT_EQ(t.game.summary._Amount[3], pointsBefore + row.amount);
  EXPECT_EQ(trials, trialsBefore - 1);

  // The cooldown runs exactly as long as the bar's overlay.
  EXPECT_FALSE(trap._CanCreate);
  t.game.StepTo(used + bar.cooldown[id] - ShopGame::kFrame);
  EXPECT_FALSE(trap._CanCreate);
  EXPECT_TRUE(overlay.IsActiveSelf());
  t.game.StepTo(used + bar.cooldown[id]);
  EXPECT_TRUE(trap._CanCreate);
  EXPECT_FALSE(overlay.IsActiveSelf());

  // The bar's reset event cancels a running cooldown.
  use();
  EXPECT_FALSE(trap._CanCreate);
  bar.resetEvent[id].Invoke();
  EXPECT_TRUE(trap._CanCreate);
}

}  // namespace test_support
