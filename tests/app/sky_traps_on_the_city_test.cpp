// The meteor, the meteor rain, the lightning and the earthquake played on the first real map, one
// after another on a freshly reloaded city: each is armed in the bar, fired by a tap on the city,
// and brings floors down.

#include <gtest/gtest.h>

#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "progress/shop_control.hpp"
#include "support/screen_tour.hpp"
#include "traps/select_trap.hpp"

namespace {

using test_support::GameScreens;

TEST(SkyTrapsOnTheCityTest, EachBringsFloorsDownOnTheFirstMap) {
  const struct {
    const char* name;
    int type, id;
    float seconds;  // the longest its first floor may take
  } cases[] = {
      {"MeteorsControl", 4, 3, 8.0f},
      {"MeteorsRain", 4, 4, 8.0f},
      {"LightningControl", 2, 1, 2.0f},
      {"EarthQuake", 2, 0, 7.0f},
  };
  GameScreens g;
  test_support::Restore(g, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    city::MapControl::ins->LoadMap(0);
    g.Step(GameScreens::kSettleFrames);
    progress::ShopControl::ins->TrialTrap(c.type, c.id);
    traps::SelectTrap::ins->Select(c.type, c.id);
    g.Step(GameScreens::kSettleFrames);
    ASSERT_TRUE(traps::SelectTrap::ins->_UI[static_cast<std::size_t>(c.type)].active[static_cast<std::size_t>(c.id)]);
    const std::size_t uses = g.TrapUses();
    const float floors = city::Summary::ins->_Amount[0];
    test_support::TapCity(g);
    EXPECT_EQ(g.TrapUses(), uses + 1);
    EXPECT_TRUE(g.StepUntil([&] { return city::Summary::ins->_Amount[0] > floors; },
                            static_cast<int>(c.seconds / GameScreens::kFrame)));
  }
}

}  // namespace
