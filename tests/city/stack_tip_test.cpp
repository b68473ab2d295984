// A stack of floors set falling tips over toward the side its lowest floor lost, and comes
// straight down when that floor went whole.

#include "city/stack_tip.hpp"

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "city/city_fixture.hpp"
#include "city/explosion_control.hpp"

namespace {

using platform::Vec3;

class StackTipTest : public test_support::CityTest {};

TEST_F(StackTipTest, AStackTipsTowardTheSideItsLowestFloorLostAndFallsStraightWhenItLostAll) {
  const struct {
    const char* what;
    bool oneSide;
  } cases[] = {
      {"the outermost fragment on +X of floor 1 goes: the top tips toward +X", true},
      {"all of floor 1 goes: the stack comes straight down", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Map 1's tower of four floors; floor 1 holds up floors 2 and 3.
    Maps().LoadMap(1);
    Seconds(1.0f);
    const city::FloorControl& lowest = Floor(1, 0, 1);
    const platform::GameObject* outer = lowest._Fragments.front();
    for (const platform::GameObject* fragment : lowest._Fragments) {
      if (fragment->GetPosition().x > outer->GetPosition().x) outer = fragment;
    }
    base::Data::ins->FragmentInactiveRatio = 100.0f;
    if (c.oneSide) {
      city::ExplosionControl::ins->Explode(outer->GetPosition(), 0.05f, 0.0f, 0, true);
    } else {
      city::ExplosionControl::ins->Explode(SlabOf(1, 0, 1), 2.8f, 0.0f, 0, true);
    }
    base::Data::ins->FragmentInactiveRatio = 0.0f;
    ASSERT_EQ(lowest.GetHolder()->GetChildCount() > 0, c.oneSide);
    const Vec3 start = Floor(1, 0, 3).GetGameObject().GetPosition();
    Seconds(1.5f);
    const Vec3 moved = Floor(1, 0, 3).GetGameObject().GetPosition() - start;
    if (c.oneSide) {
      EXPECT_GT(moved.x, 1.0f) << "the top did not tip toward the lost side";
    } else {
      EXPECT_LT(glm::length(Vec3(moved.x, 0.0f, moved.z)), 0.3f) << "the top moved sideways";
    }
  }
}

}  // namespace
