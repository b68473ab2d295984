// The traps the bar knows: every trap registers with the bar before its first frame, a map load
// resets them in the fixed order of resets whatever order they were made in, and the swap to the
// control panel resets just the steerable ones (those without a reset event), whose skills the
// panel's skill buttons fire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "city/map_traps.hpp"
#include "support/trap_fixture.hpp"
#include "traps/select_trap.hpp"
#include "traps/trap_frame.hpp"

namespace traps {
namespace {

/// A trap that only notes its resets and its skills.
class NotingTrap final : public base::Controller<NotingTrap, TrapFrame> {
 public:
  NotingTrap(std::string_view name, bool resetEvent, std::vector<std::string>* resets)
      : Controller(name, TrapUse{.resetEvent = resetEvent}), m_resets(resets) {}

  void Tune(Tuning& /*tuning*/) override {}
  void Skill(int skill) override { m_resets->push_back(std::string(GetTrapName()) + " skill " + std::to_string(skill)); }

 protected:
  bool Launch(const platform::RaycastHit& /*hit*/) override { return true; }
  void HideObjects() override {}
  void OnReset() override { m_resets->emplace_back(GetTrapName()); }

 private:
  std::vector<std::string>* m_resets;
};

struct RosterGame {
  test_support::TrapGame t;
  std::vector<std::string> resets;

  NotingTrap& Add(const char* name, bool resetEvent = true) {
    NotingTrap& trap = t.world.GetActiveScene().CreateObject(name).AddComponent<NotingTrap>(name, resetEvent, &resets);
    trap._ID = static_cast<int>(t.game.bar.GetTraps().size() % 2);
    return trap;
  }
};

TEST(TrapRosterTest, AMapLoadResetsEveryRegisteredTrapInTheOrderOfResets) {
  RosterGame g;
  g.Add("UFO", false);
  g.Add("NuclearBomb");
  g.Add("Monster01");
  g.Add("AttachedBomb");
  EXPECT_TRUE(g.t.game.bar.GetTraps().empty()) << "registered before their first frame, not at once";
  g.t.Step();
  ASSERT_EQ(g.t.game.bar.GetTraps().size(), 4u);

  g.resets.clear();
  g.t.game.mapControl.Reload();
  EXPECT_EQ(g.resets, (std::vector<std::string>{"AttachedBomb", "NuclearBomb", "UFO", "Monster01"}));
  ASSERT_EQ(city::MapTraps::link, &g.t.game.bar);
}

TEST(TrapRosterTest, TheControlPanelSwapResetsOnlyTheTrapsWithoutAResetEvent) {
  RosterGame g;
  g.Add("Monster05", false);
  g.Add("NuclearBomb");
  g.Add("UFO", false);
  g.Add("Monster04", false);
  g.t.Step();
  g.resets.clear();
  g.t.game.bar.ActiveControlTrap();
  EXPECT_EQ(g.resets, (std::vector<std::string>{"UFO", "Monster04", "Monster05"}));
}

TEST(TrapRosterTest, ThePanelsSkillButtonsFireTheirSkillOfTheSteerableTraps) {
  RosterGame g;
  g.Add("NuclearBomb");
  g.Add("UFO", false);
  g.Add("Monster04", false);
  g.t.Step();
  for (const auto& [button, skill] : {std::pair{kControlSkill0, 0}, std::pair{kControlSkill1, 1}}) {
    g.resets.clear();
    g.t.game.bar._ControlTrap[button]->GetComponent<platform::Button>()->onClick.Invoke();
    const std::string tail = " skill " + std::to_string(skill);
    EXPECT_EQ(g.resets, (std::vector<std::string>{"UFO" + tail, "Monster04" + tail}));
  }
}

TEST(TrapRosterTest, ALaterTrapOfTheSameNameTakesThePlaceAndAFreedTrapLeaves) {
  RosterGame g;
  NotingTrap& first = g.Add("NuclearBomb");
  g.t.Step();
  NotingTrap& second = g.Add("NuclearBomb");
  g.Add("PlaneCrash");
  g.t.Step();
  ASSERT_EQ(g.t.game.bar.GetTraps().size(), 2u);
  EXPECT_EQ(g.t.game.bar.GetTraps()[0], &second);
  EXPECT_NE(g.t.game.bar.GetTraps()[1], &first);

  g.t.world.Destroy(second.GetGameObject());
  g.t.Step();
  g.resets.clear();
  g.t.game.mapControl.Reload();
  EXPECT_EQ(g.resets, (std::vector<std::string>{"PlaneCrash"}));
}

}  // namespace
}  // namespace traps
