/*
 * Checks slow motion and pause, by key and by direct call, against the world's clock, and that
 * trap cooldowns ignore both. Slow motion changes the clock's time scale while pause holds time
 * separately, so the two can be on together; deactivating the control's object or loading a map
 * releases a hold.
 */
#include "shell/time_control.hpp"

#include <gtest/gtest.h>

#include "platform/input/input.hpp"
#include "platform/ui/image.hpp"
#include "support/shop_fixture.hpp"

namespace shell {
namespace {

// The shop's small game with the level's clock controls and an input the test types into.
class TimeControlTest : public ::testing::Test {
 protected:
  TimeControlTest() { game.Step(); }
  // Key down and key up go into separate frames, so pressing the same key again counts as a new
  // press and switches back.
  void Press(platform::Key key) {
    input.Push({platform::InputEvent::Kind::kKeyDown, {}, key});
    game.Step();
    input.Push({platform::InputEvent::Kind::kKeyUp, {}, key});
    game.Step();
  }
  // Must stay first: the references below are initialised from its world.
  test_support::ShopGame game;
  platform::Input& input = game.world.AddSystem<platform::Input>();
  TimeControl& time = game.world.GetActiveScene().CreateObject("Level UI").AddComponent<TimeControl>();
  platform::Clock& clock = game.world.GetClock();
};

TEST_F(TimeControlTest, TSwitchesSlowMotionPHoldsTimeAndLeavingTheLevelPutsItBack) {
  Press(platform::Key::kT);
  EXPECT_FLOAT_EQ(clock.GetTimeScale(), time._SlowScale);
  Press(platform::Key::kP);
  EXPECT_TRUE(clock.IsTimeHeld());
  EXPECT_FLOAT_EQ(clock.GetEffectiveTimeScale(), 0.0f);
  Press(platform::Key::kP);
  EXPECT_FALSE(clock.IsTimeHeld());
  Press(platform::Key::kT);
  EXPECT_FLOAT_EQ(clock.GetTimeScale(), 1.0f);

  time.SwitchSlowMotion();
  time.SwitchPause();
  time.GetGameObject().SetActive(false);
  EXPECT_FLOAT_EQ(clock.GetTimeScale(), 1.0f);
  EXPECT_FALSE(clock.IsTimeHeld());
}

TEST_F(TimeControlTest, ABadSlowScaleFallsBackToFullSpeed) {
  time._SlowScale = -1.0f;
  time.SwitchSlowMotion();
  EXPECT_FLOAT_EQ(clock.GetTimeScale(), 1.0f);
}

TEST_F(TimeControlTest, TheCooldownFillRunsInThePlayersTimeWhateverTheScale) {
  const struct {
    const char* name;
    bool slow;
    bool held;
  } cases[] = {{"full speed", false, false}, {"slow motion", true, false}, {"held", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // State carries over from case to case and these calls are toggles, so each is made only when
    // the state differs.
    if (time.IsSlow() != c.slow) time.SwitchSlowMotion();
    if (time.IsPaused() != c.held) time.SwitchPause();
    traps::SelectUI& ui = game.bar._UI[0];
    // With 4 s to run, four frames of a quarter second leave 1 - 1/4 = 0.75 of the fill; twelve
    // more reach 4 s and the overlay goes.
    ui.cooldown[0] = 4.0f;
    ui.cooldownStart[0] = static_cast<float>(clock.GetUnscaledTime());
    platform::Image& overlay = *ui.cooldownImage[0];
    overlay.GetGameObject().SetActive(true);
    game.Step(4);  // one second of the player's time
    EXPECT_FLOAT_EQ(overlay.GetFillAmount(), 0.75f);
    game.Step(12);
    EXPECT_FALSE(overlay.GetGameObject().IsActiveSelf());
  }
}

TEST_F(TimeControlTest, LoadingAMapLetsHeldTimeRunAgain) {
  time.SwitchPause();
  game.mapControl.LoadMap(0);
  // The hold ends inside LoadMap, before a frame runs.
  EXPECT_FALSE(clock.IsTimeHeld());
  game.Step(2);
  EXPECT_EQ(game.mapControl._MapPlaying, 0);
}

}  // namespace
}  // namespace shell
