#include "platform/core/frame_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/system.hpp"
#include "platform/core/world.hpp"

namespace platform {
namespace {

// Counts the physics steps of every frame.
class StepCounter final : public System {
 public:
  void BeginFrame() override { thisFrame = 0; }
  void FixedStep(float /*dt*/) override { ++thisFrame; }
  void EndFrame() override { most = std::max(most, thisFrame); }
  int thisFrame = 0;
  int most = 0;
};

TEST(FrameLoopTest, AMeasuredFrameRunsAtMostTheCappedSteps) {
  struct Case {
    float measured;
    int steps;  // physics steps of one such frame after a frame of its own length
  };
  const Case cases[] = {
      {1.0f / 60.0f, 1},
      {1.0f / 30.0f, 2},
      {1.0f / 20.0f, kMaxStepsPerFrame},
      {0.4f, kMaxStepsPerFrame},  // a stall: time slows rather than piling steps up
      {5.0f, kMaxStepsPerFrame},
  };
  for (const Case& c : cases) {
    World world;
    StepCounter& counter = world.AddSystem<StepCounter>();
    const float step = world.GetClock().GetFixedDeltaTime();
    // Many frames in a row: what is left over from one frame never adds a step to the next.
    for (int frame = 0; frame < 50; ++frame) world.Step(CappedFrameTime(c.measured, step));
    EXPECT_EQ(counter.most, c.steps) << c.measured << " s frames";
    EXPECT_LE(world.GetClock().GetTime(), 50.0 * kMaxStepsPerFrame * step + 1e-4) << c.measured << " s frames";
  }
}

TEST(FrameLoopTest, TheCapFollowsThePhysicsStep) {
  EXPECT_FLOAT_EQ(CappedFrameTime(1.0f, 0.01f), kMaxStepsPerFrame * 0.01f);
  EXPECT_FLOAT_EQ(CappedFrameTime(0.015f, 0.01f), 0.015f);
  EXPECT_FLOAT_EQ(CappedFrameTime(0.0f, 0.01f), 0.0f);
}

}  // namespace
}  // namespace platform
