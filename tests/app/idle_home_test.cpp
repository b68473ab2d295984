// The real game left alone on its home screen: the plane crashes it stages there bring floors
// down, and none of that is the player's play.

#include <gtest/gtest.h>

#include <numeric>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "support/game_screens.hpp"

namespace {

// Floors of the home city that something has knocked down.
int FloorsDown() {
  int down = 0;
  const city::MapControl& maps = *city::MapControl::ins;
  for (const city::BuildingControl* building : maps._Building[static_cast<std::size_t>(maps._MapPlaying)].building) {
    for (const city::FloorControl* floor : building->_FloorControl) down += floor->_ActivePhysics ? 1 : 0;
  }
  return down;
}

template <class Records>
float Counted(const Records& records) {
  return std::accumulate(records.begin(), records.end(), 0.0f, [](float sum, const auto& record) { return sum + record.amount; });
}

TEST(IdleHomeTest, StagedPlaneCrashesCountTowardNoMissionOrAchievement) {
  test_support::GameScreens g;
  ASSERT_TRUE(shell::MainUI::ins->IsHomeShown());
  const float missions = Counted(progress::DailyMission::ins->_Infor);
  const float achievements = Counted(progress::Achievement::ins->_Infor);
  // The crash staged at the start, then ten seconds more of the home screen.
  ASSERT_TRUE(g.StepUntil([] { return FloorsDown() > 0; }, 1200)) << "no staged crash reached the city";
  g.Step(600);
  EXPECT_EQ(Counted(progress::DailyMission::ins->_Infor), missions);
  EXPECT_EQ(Counted(progress::Achievement::ins->_Infor), achievements);
}

}  // namespace
