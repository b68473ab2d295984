// The bookkeeping rows of the two bombers and the rockets, and what the level's reset clears for
// each: the same steps of the trap frame, with the differences each trap has.

#include <gtest/gtest.h>

#include "support/built_trap_fixture.hpp"
#include "traps/drop_bombs.hpp"
#include "traps/drop_cluster_bomb.hpp"
#include "traps/plane_trap.hpp"
#include "traps/rocket_control.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;

/// The camera's anchor as the tests set it: 40 before the tapped point's line, 45 above the ground.
constexpr Vec3 kAnchor{0.0f, -40.0f, 5.0f};

int Shown(const std::vector<GameObject*>& pool) {
  int shown = 0;
  for (const GameObject* copy : pool) shown += copy->IsActiveSelf() ? 1 : 0;
  return shown;
}
int PlanesOut(const BomberTrap& bomber) {
  int out = 0;
  for (const PlaneTrap* plane : bomber._Planes) out += plane->GetGameObject().IsActiveSelf() ? 1 : 0;
  return out;
}

/// Everything the trap has in flight or falling.
int InTheAir(const DropBombs& trap) { return PlanesOut(trap) + Shown(trap._Bombs); }
int InTheAir(const DropClusterBomb& trap) { return PlanesOut(trap) + Shown(trap._ParentBombs) + Shown(trap._Bombs); }
int InTheAir(const RocketControl& trap) {
  int out = 0;
  for (std::size_t i = 0; i < trap._Rockets.size(); ++i) out += trap.InFlight(i) ? 1 : 0;
  return out;
}

struct Row {
  float amount;
  int achievement;
  bool asksShop;  // the tap check, and a trial use spent on each use
};

template <class T>
void ExpectRow(std::string_view name, content::TrapBuilder build, int type, int id, const Row& row) {
  SCOPED_TRACE(name);
  test_support::BuiltTrap<T> g(name, build, type, id, kAnchor);
  g.Start();
  const int trials = g.TrialsLeft();
  g.PressGround(Vec3(0.0f));
  EXPECT_GT(InTheAir(g.trap), 0);
  EXPECT_EQ(g.UsePoints(), row.amount);
  EXPECT_EQ(g.t.AchievementCount(row.achievement), 1.0f);
  EXPECT_EQ(g.TrialsLeft(), trials - (row.asksShop ? 1 : 0));
  EXPECT_TRUE(g.OverlayShown());
  EXPECT_FALSE(g.trap._CanCreate);

  // With no trial use left, a trap that asks the shop disarms the bar instead of firing.
  g.TrialsLeft() = 0;
  for (int k = 0; k < 600 && !g.trap._CanCreate; ++k) g.StepFine();
  ASSERT_TRUE(g.trap._CanCreate);
  g.PressGround({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(g.Bar().active[static_cast<std::size_t>(id)], !row.asksShop);
  EXPECT_EQ(g.UsePoints(), row.asksShop ? row.amount : 2.0f * row.amount);
  EXPECT_EQ(g.trap._CanCreate, row.asksShop);
}

TEST(AirStrikeAndRocketRowsTest, EachUseCountsTheTrapsPointsAndAchievementAndOnlyTheBombersAskTheShop) {
  ExpectRow<DropBombs>("DropBombs", content::BuildDropBombs, 1, 0, {4.0f, 2, true});
  ExpectRow<DropClusterBomb>("DropClusterBomb", content::BuildDropClusterBomb, 1, 1, {6.0f, 2, true});
  ExpectRow<RocketControl>("RocketControl", content::BuildRocketControl, 0, 1, {1.0f, 1, false});
}

template <class T>
void ExpectResetClears(std::string_view name, content::TrapBuilder build, int type, int id, int frames, int inTheAir) {
  SCOPED_TRACE(name);
  test_support::BuiltTrap<T> g(name, build, type, id, kAnchor);
  g.Start();
  g.PressGround(Vec3(0.0f));
  g.StepFine(frames);
  ASSERT_GE(InTheAir(g.trap), inTheAir);
  ASSERT_FALSE(g.trap._CanCreate);
  g.t.game.bar.ResetALL();  // the level starts again: the bar's reset event
  EXPECT_EQ(InTheAir(g.trap), 0);
  EXPECT_TRUE(g.trap._CanCreate) << "the cooldown ends";
  g.t.game.bar.Select(type, id);
  g.PressGround(Vec3(0.0f));
  EXPECT_GT(InTheAir(g.trap), 0) << "fires again at once";
}

TEST(AirStrikeAndRocketRowsTest, TheResetEventClearsEverythingInFlightOrFalling) {
  // Far enough into each use for the bombers' plane and first bomb, and the rocket, to be out.
  ExpectResetClears<DropBombs>("DropBombs", content::BuildDropBombs, 1, 0, 90, 2);
  ExpectResetClears<DropClusterBomb>("DropClusterBomb", content::BuildDropClusterBomb, 1, 1, 90, 2);
  ExpectResetClears<RocketControl>("RocketControl", content::BuildRocketControl, 0, 1, 10, 1);
}

}  // namespace
}  // namespace traps
