// The steered side of the monster frame: the joystick's heading, the turn toward it at the
// turning speed, the skill keys, and taps that a monster out on the city does not take.

#include "monsters/steered_monster.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "base/controller.hpp"
#include "content/models/monster_models.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/ui_rect.hpp"
#include "support/trap_fixture.hpp"
#include "traps/select_trap.hpp"

namespace monsters {
namespace {

using platform::Vec2;
using test_support::TrapGame;

TEST(HeadingOfTest, UpIsWorldForwardRightIsPlusXAndAReleasedStickAsksNothing) {
  const struct {
    Vec2 d;
    std::optional<float> yaw;
  } cases[] = {
      {{0.0f, 1.0f}, 0.0f},   {{1.0f, 0.0f}, 90.0f},   {{-1.0f, 0.0f}, -90.0f},         {{0.0f, -1.0f}, 180.0f},
      {{0.5f, 0.5f}, 45.0f},  {{-0.3f, -0.3f}, -135.0f}, {{0.0f, 0.0f}, std::nullopt}, {{1e-6f, 0.0f}, std::nullopt},
      {{1e-5f, 0.0f}, 90.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stick (" << c.d.x << ", " << c.d.y << ")");
    const std::optional<float> yaw = HeadingOf(c.d);
    ASSERT_EQ(yaw.has_value(), c.yaw.has_value());
    if (yaw) {
      EXPECT_NEAR(*yaw, *c.yaw, 1e-3f);
    }
  }
}

/// A steered monster that only turns under the stick, counts its skills and its launches.
class TestSteered final : public base::Controller<TestSteered, SteeredMonster> {
 public:
  TestSteered() : Controller("Monster04", traps::TrapUse{.resetEvent = false}) {}
  int skill0 = 0;
  int skill1 = 0;
  int launches = 0;
  void Skill0() override { ++skill0; }
  void Skill1() override { ++skill1; }
  void Tune(traps::Tuning& /*tuning*/) override {}

 protected:
  bool Launch(const platform::RaycastHit& hit) override {
    ++launches;
    TakeControl();
    PlaceModel(hit.point, 0.0f);
    return true;
  }
  void Think() override {
    if (IsOut()) Steer();
    ReadSkillKeys();
  }
};

struct SteeredGame {
  static constexpr float kStep = 0.05f;
  TrapGame t;
  platform::GameObject& root = t.world.GetActiveScene().CreateObject("Steered");
  platform::GameObject& model = content::BuildMonster04(root);
  platform::GameObject& stickObject = t.game.canvas.CreateChild("Stick");
  platform::UiRect& stickRect = stickObject.AddComponent<platform::UiRect>();
  platform::Joystick& stick = stickObject.AddComponent<platform::Joystick>();
  TestSteered& monster = root.AddComponent<TestSteered>();

  SteeredGame() {
    stickRect.SetSizeDelta({200.0f, 200.0f});
    monster._Model = &model;
    monster._Joystick = &stick;
    monster._RotateSpeed = 90.0f;
    monster._Type = 4;
    monster._ID = 0;
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(4, 0);
    t.game.bar.Select(4, 0);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) t.world.Step(kStep);
  }
  void Tap(platform::Vec3 point) {
    t.script.Tap(t.input.GetFrame() + 1, t.ScreenOf(point));
    Step(2);
  }
  float Yaw() const { return std::atan2(model.GetForward().x, model.GetForward().z) * 57.29578f; }
};

TEST(SteeredMonsterTest, ItTurnsTowardTheSticksHeadingAtItsTurningSpeedAndStopsThere) {
  SteeredGame g;
  g.Tap({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(g.model.IsActiveSelf());
  // Pushed right: toward +X at 90 degrees a second, 4.5 a frame, landing on 90 exactly.
  g.stick.PointerDown(g.stickRect.GetCanvasCenter() + Vec2(100.0f, 0.0f));
  g.Step();
  EXPECT_NEAR(g.Yaw(), 4.5f, 1e-2f);
  g.Step(9);
  EXPECT_NEAR(g.Yaw(), 45.0f, 1e-2f);
  g.Step(15);
  EXPECT_NEAR(g.Yaw(), 90.0f, 1e-3f);
  // Released: it holds its heading.
  g.stick.PointerUp({0.0f, 0.0f}, false);
  g.Step(5);
  EXPECT_NEAR(g.Yaw(), 90.0f, 1e-3f);
}

TEST(SteeredMonsterTest, KeysDAndFFireItsSkillsAndATapWhileItIsOutDoesNotRelaunchIt) {
  SteeredGame g;
  g.t.game.bar._UI[4].cooldown[0] = 0.1f;
  g.Tap({0.0f, 0.0f, 0.0f});
  ASSERT_EQ(g.monster.launches, 1);
  g.Step(4);  // its re-arm wait is over
  g.Tap({3.0f, 0.0f, 3.0f});
  EXPECT_EQ(g.monster.launches, 1) << "out on the city, it takes no tap";
  g.t.script.Press(g.t.input.GetFrame() + 1, platform::Key::kD);
  g.Step(2);
  g.t.script.Press(g.t.input.GetFrame() + 1, platform::Key::kF);
  g.t.script.Press(g.t.input.GetFrame() + 3, platform::Key::kF);
  g.Step(4);
  EXPECT_EQ(g.monster.skill0, 1);
  EXPECT_EQ(g.monster.skill1, 2);
  // The control panel's swap resets it: hidden, the next tap launches it again.
  traps::SelectTrap::ins->ActiveControlTrap();
  EXPECT_FALSE(g.model.IsActiveSelf());
  g.Tap({3.0f, 0.0f, 3.0f});
  EXPECT_EQ(g.monster.launches, 2);
}

}  // namespace
}  // namespace monsters
