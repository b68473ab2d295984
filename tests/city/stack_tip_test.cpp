// A stack of floors set falling tips over toward the side its lowest floor lost, and comes
// straight down when that floor went whole; a stack whose support no longer reaches its middle
// goes over as one column, its floors keeping their places against one another until it lands.

#include "city/stack_tip.hpp"

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "city/city_fixture.hpp"
#include "city/explosion_control.hpp"
#include "city/tipping_stacks.hpp"

namespace {

using platform::Vec3;

class StackTipTest : public test_support::CityTest {
 protected:
  // Blasts away the outermost fragment on +X of map 1's floor 1, which holds up floors 2 and 3,
  // and what lies within `radius` of it.
  const city::FloorControl& CutOneSide(float radius) {
    Maps().LoadMap(1);
    Seconds(1.0f);
    const city::FloorControl& lowest = Floor(1, 0, 1);
    const platform::GameObject* outer = lowest._Fragments.front();
    for (const platform::GameObject* fragment : lowest._Fragments) {
      if (fragment->GetPosition().x > outer->GetPosition().x) outer = fragment;
    }
    base::Data::ins->FragmentInactiveRatio = 100.0f;
    city::ExplosionControl::ins->Explode(outer->GetPosition(), radius, 0.0f, 0, true);
    base::Data::ins->FragmentInactiveRatio = 0.0f;
    return lowest;
  }
};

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
    if (!c.oneSide) {
      Maps().LoadMap(1);
      Seconds(1.0f);
      base::Data::ins->FragmentInactiveRatio = 100.0f;
      city::ExplosionControl::ins->Explode(SlabOf(1, 0, 1), 2.8f, 0.0f, 0, true);
      base::Data::ins->FragmentInactiveRatio = 0.0f;
    }
    const city::FloorControl& lowest = c.oneSide ? CutOneSide(0.05f) : Floor(1, 0, 1);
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

TEST_F(StackTipTest, AStackWhoseSupportNoLongerReachesItsMiddleTurnsAsOneColumnUntilItLands) {
  // Ever more of the +X side of floor 1 goes until what is left no longer reaches its middle.
  bool tipping = false;
  for (float radius = 0.05f; radius < 6.0f && !tipping; radius += 0.75f) {
    if (CutOneSide(radius).GetHolder()->GetChildCount() == 0) break;
    tipping = city::TippingStacks::ins->IsTipping(Floor(1, 0, 3));
  }
  ASSERT_TRUE(tipping) << "no cut of one side sent the stack over";
  const city::FloorControl* floors[] = {&Floor(1, 0, 1), &Floor(1, 0, 2), &Floor(1, 0, 3)};
  // Each floor's place and rotation as seen from the floor below it.
  const auto relative = [&floors](std::size_t k) {
    const platform::GameObject& below = floors[k - 1]->GetGameObject();
    const platform::GameObject& above = floors[k]->GetGameObject();
    return std::make_pair(below.InverseTransformPoint(above.GetPosition()),
                          glm::inverse(below.GetRotation()) * above.GetRotation());
  };
  const auto start1 = relative(1);
  const auto start2 = relative(2);
  const Vec3 top = floors[2]->GetGameObject().GetPosition();
  int frames = 0;
  float turned = 0.0f;
  for (; city::TippingStacks::ins->IsTipping(*floors[2]) && frames < 300; ++frames) {
    Frames(1);
    if (!city::TippingStacks::ins->IsTipping(*floors[2])) break;
    for (const auto& [k, start] : {std::make_pair(std::size_t{1}, start1), std::make_pair(std::size_t{2}, start2)}) {
      SCOPED_TRACE(testing::Message() << "floor " << k << " on frame " << frames);
      const auto now = relative(k);
      EXPECT_LT(glm::length(now.first - start.first), 0.1f) << "the floor slid off the one below";
      EXPECT_LT(platform::Angle(now.second, start.second), 2.0f) << "the floor turned against the one below";
    }
    turned = std::max(turned, platform::Angle(floors[2]->GetGameObject().GetRotation(), platform::kIdentity));
  }
  EXPECT_LT(frames, 300) << "the column never landed";
  EXPECT_GT(turned, 10.0f) << "the column hardly turned before it let go";
  EXPECT_GT(floors[2]->GetGameObject().GetPosition().x - top.x, 1.0f) << "the top did not go toward the lost side";
}

}  // namespace
