/*
 * Runs game objects through one second of frames at different time scales and compares game time
 * with the player's own time. The clock turns each real step into scaled time, and the fixed
 * steps, a waiting sequence, a particle and an ordinary animator must all agree with it. An
 * animator set to unscaled time must still advance the full second. A second test uses a bare
 * clock to check which scales are accepted and how holding time combines with the scale.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/behaviour.hpp"
#include "platform/core/system.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/particle_effect.hpp"

namespace platform {
namespace {

constexpr float kDt = 0.05f;
constexpr int kFrames = 20;  // one second of the player's time

// Counts the physics steps the world hands to its systems.
class StepCounter final : public System {
 public:
  // The count lives in the test, which can read it without asking the world for the system.
  explicit StepCounter(int& steps) : m_steps(steps) {}
  void FixedStep(float /*dt*/) override { ++m_steps; }

 private:
  int& m_steps;
};

// Waits half a second of game time, then marks it.
class Waiter final : public Copyable<Waiter, Behaviour> {
 public:
  bool done = false;

 protected:
  void OnStart() override { StartSequence(WaitHalf()); }

 private:
  Sequence WaitHalf() {
    co_await Wait(0.5);
    done = true;
  }
};

// Both animators play this same state, so a difference in their state times can come only from the
// time they run in.
AnimationState Ramp() { return {"Ramp", 10.0f, false, "", {}}; }

TEST(TimeScaleTest, GameTimeFollowsTheScaleAndTheScreensFollowThePlayer) {
  const struct {
    const char* name;
    float scale;
    bool held;
    int physicsSteps;  // 1/20 s each
    bool sequenceDone;
    // The scale times the one second run, or zero when held: 0.25 gives 0.25 s, which is 5 steps
    // of 0.05 s and too short for the half-second wait.
    float gameSeconds;
  } cases[] = {
      {"full speed", 1.0f, false, 20, true, 1.0f},
      {"slow motion", 0.25f, false, 5, false, 0.25f},
      {"held", 0.25f, true, 0, false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.GetClock().SetFixedDeltaTime(kDt);
    int steps = 0;
    world.AddSystem<StepCounter>(steps);
    GameObject& object = world.GetActiveScene().CreateObject("thing");
    Waiter& waiter = object.AddComponent<Waiter>();
    ParticleSettings burst;
    // A single particle that outlives the run, so its age can be read as elapsed game time.
    burst.rate = 0.0f;
    burst.burst = 1;
    burst.looping = false;
    burst.lifetime = {10.0f, 10.0f};
    ParticleEffect& smoke = object.AddComponent<ParticleEffect>(burst);
    Animator& city = object.AddComponent<Animator>();
    city.AddState(Ramp());
    Animator& screen = object.AddComponent<Animator>();
    screen.SetUnscaledTime(true);
    screen.AddState(Ramp());
    world.Step(0.0f);  // everything starts at time zero

    ASSERT_TRUE(world.GetClock().SetTimeScale(c.scale));
    world.GetClock().HoldTime(c.held);
    for (int i = 0; i < kFrames; ++i) world.Step(kDt);

    EXPECT_EQ(steps, c.physicsSteps);
    EXPECT_EQ(waiter.done, c.sequenceDone);
    EXPECT_NEAR(world.GetClock().GetTime(), c.gameSeconds, 1e-5);
    ASSERT_EQ(smoke.GetParticles().size(), 1u);
    EXPECT_NEAR(smoke.GetParticles()[0].age, c.gameSeconds, 1e-4);
    EXPECT_NEAR(city.GetStateTime(), c.gameSeconds, 1e-4);
    // The player's own time, which the screens and the cooldowns run in, never slows.
    EXPECT_NEAR(screen.GetStateTime(), 1.0f, 1e-4);
    EXPECT_NEAR(world.GetClock().GetUnscaledTime(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(world.GetClock().GetUnscaledDeltaTime(), kDt);
  }
}

TEST(TimeScaleTest, AScaleOutOfRangeIsRefusedAndKept) {
  Clock clock;
  ASSERT_TRUE(clock.SetTimeScale(0.25f));
  // One value below the range and one above it; after each refusal the earlier 0.25 must still be
  // in force.
  for (const float bad : {-0.5f, Clock::kMaxTimeScale * 2.0f}) {
    EXPECT_FALSE(clock.SetTimeScale(bad)) << bad;
    EXPECT_FLOAT_EQ(clock.GetTimeScale(), 0.25f) << bad;
  }
  // Holding zeroes the effective scale without losing the one that was set, so letting go brings
  // back 0.25 with no new call.
  clock.HoldTime(true);
  EXPECT_FLOAT_EQ(clock.GetEffectiveTimeScale(), 0.0f);
  clock.HoldTime(false);
  EXPECT_FLOAT_EQ(clock.GetEffectiveTimeScale(), 0.25f);
}

}  // namespace
}  // namespace platform
