#pragma once
// A storm in the small trap game: the trap on its root, a plain object as its weather effect, its
// pool made from the game's own templates, on trap (2, kId) on trial and armed, with a box and a
// fixed pause the test sets. The bookkeeping every storm does on a use is checked here once.

#include <gtest/gtest.h>

#include "content/models/sky_trap_models.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"
#include "traps/snow_storm.hpp"
#include "traps/storm_control.hpp"

namespace test_support {

template <class Storm>
struct WeatherGame {
  static constexpr int kType = 2;

  TrapGame t;
  platform::GameObject& root = t.world.GetActiveScene().CreateObject("Storm");
  platform::GameObject& fx = root.CreateChild("Weather");
  Storm* storm = nullptr;
  int id = 0;

  /// The storm on trap (2, `trapId`), its pool `pool` large, set up by `tune` before its first frame.
  template <class Tune>
  WeatherGame(int trapId, std::size_t pool, Tune tune) : id(trapId) {
    content::RegisterSkyTrapModels(t.world.GetResources());
    t.data.DistanceTrapOFF = 100.0f;
    storm = &root.AddComponent<Storm>();
    storm->_Type = kType;
    storm->_ID = id;
    storm->_FX = &fx;
    storm->_LimitX = storm->_LimitZ = {-1.0f, 1.0f};
    storm->_LimitY = {0.0f, 0.0f};
    storm->_RateFrom = storm->_RateTo = 0.5f;
    storm->_LifeTime = 5.0f;
    PoolOf(*storm).assign(pool, nullptr);
    tune(*storm);
    t.Step();
    t.game.bar.ResetALL();  // the level starts
    t.game.shop.TrialTrap(kType, id);
    t.game.bar.Select(kType, id);
  }

  traps::SelectUI& Bar() { return t.game.bar._UI[kType]; }
  [[nodiscard]] int TrialsLeft() const { return t.game.shop._Infor[kType].remaining[static_cast<std::size_t>(id)]; }
  /// Starts the storm with a tap on the ground and runs that frame only; its game time.
  double Start() {
    t.script.Tap(t.input.GetFrame() + 1, t.ScreenOf(platform::Vec3(0.0f)));
    t.world.Step(kStep);
    return t.Now();
  }
  /// Runs frames of kStep until game time `time`.
  void RunTo(double time) {
    while (t.Now() < time - 1e-9) t.world.Step(kStep);
  }
  /// The frame length of these tests.
  static constexpr float kStep = 1.0f / 32.0f;

  /// Expects the use bookkeeping of a storm: overlay, cooldown, a disaster use worth 20, a trial
  /// use; a tap on nothing starts nothing and counts nothing.
  void ExpectUseBookkeeping() {
    const auto slot = static_cast<std::size_t>(id);
    const std::size_t events = t.EventCount();
    const int trials = TrialsLeft();
    t.Tap(TrapGame::EmptySky());
    EXPECT_FALSE(fx.IsActiveSelf());
    EXPECT_EQ(t.EventCount(), events);
    EXPECT_TRUE(storm->_CanCreate);

    const double used = Start();
    EXPECT_TRUE(fx.IsActiveSelf());
    EXPECT_TRUE(Bar().cooldownImage[slot]->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Bar().cooldownStart[slot], static_cast<float>(used));
    EXPECT_EQ(t.AchievementCount(3), 1.0f);
    EXPECT_EQ(t.EventCount(), events + 1);
    EXPECT_TRUE(t.game.Logged(progress::UseEventName(kType, id)));
    EXPECT_EQ(t.TrapsUsedMission(), 1.0f);
    EXPECT_EQ(t.game.summary._Amount[3], 20.0f);
    EXPECT_EQ(TrialsLeft(), trials - 1);
    EXPECT_FALSE(storm->_CanCreate);
    const float cooldown = Bar().cooldown[slot];
    RunTo(used + cooldown - kStep);
    EXPECT_FALSE(storm->_CanCreate);
    RunTo(used + cooldown);
    EXPECT_TRUE(storm->_CanCreate);
  }

 private:
  static auto& PoolOf(traps::StormControl& s) { return s._LightningFX; }
  static auto& PoolOf(traps::SnowStorm& s) { return s._IceBall; }
};

}  // namespace test_support
