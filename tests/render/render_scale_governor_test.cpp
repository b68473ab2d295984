/*
 * Feeds the governor made-up frame times and checks the render scale it answers with. Slow frames
 * in a row lower the scale by 0.1 and a longer run of fast ones raises it again, between a floor
 * and full scale. Run lengths come from the default settings, so the cases follow those when they
 * change.
 */
#include "platform/render/render_scale_governor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Runs of frames of one length, in milliseconds, against the 60 fps budget.
struct FrameRun {
  int frames;
  float ms;
};

// The budget at 60 fps is about 16.7 ms.
constexpr float kSlow = 25.0f;  // over budget
constexpr float kBand = 13.0f;  // within budget, but without the room to rise
constexpr float kFast = 6.0f;   // well within budget

TEST(RenderScaleGovernorTest, TheScaleFollowsRunsOfFrames) {
  struct Case {
    std::string name;
    std::vector<FrameRun> runs;
    float scale;
  };
  const RenderScaleSettings s;
  // Two slow runs take the scale from 1.0 to 0.8, so a full fast run after them ends at 0.9, and
  // one a frame shorter stays at 0.8.
  const Case cases[] = {
      {"one short run of slow frames is a spike", {{s.slowFrames - 1, kSlow}}, 1.0f},
      {"a run of slow frames drops a step", {{s.slowFrames, kSlow}}, 0.9f},
      {"a frame within budget breaks the run", {{s.slowFrames - 1, kSlow}, {1, kBand}, {s.slowFrames - 1, kSlow}}, 1.0f},
      {"slow frames drop no lower than the floor", {{s.slowFrames * 20, kSlow}}, s.floor},
      {"a long run with room rises a step", {{s.slowFrames * 2, kSlow}, {s.fastFrames, kFast}}, 0.9f},
      {"a shorter run with room does not", {{s.slowFrames * 2, kSlow}, {s.fastFrames - 1, kFast}}, 0.8f},
      {"frames within budget but without room hold the scale", {{s.slowFrames, kSlow}, {1000, kBand}}, 0.9f},
      {"a slow frame breaks a run with room", {{s.slowFrames, kSlow}, {s.fastFrames - 1, kFast}, {1, kSlow}, {s.fastFrames - 1, kFast}}, 0.9f},
      {"room never takes it above full scale", {{1000, kFast}}, 1.0f},
  };
  for (const Case& c : cases) {
    RenderScaleGovernor governor;
    float scale = governor.GetScale();
    for (const FrameRun& run : c.runs) {
      // OnFrame takes seconds, while the runs are written in milliseconds.
      for (int i = 0; i < run.frames; ++i) scale = governor.OnFrame(run.ms / 1000.0f);
    }
    // Repeated steps of 0.1 gather rounding error, so the scale is compared loosely, but the
    // returned value and the getter must agree exactly.
    EXPECT_NEAR(scale, c.scale, 1e-4f) << c.name;
    EXPECT_EQ(scale, governor.GetScale()) << c.name;
  }
}

TEST(RenderScaleGovernorTest, AResetReturnsToFullScaleAndForgetsTheRun) {
  RenderScaleGovernor governor;
  for (int i = 0; i < 40; ++i) governor.OnFrame(kSlow / 1000.0f);
  // Without a drop first, the return to full scale below would prove nothing.
  ASSERT_LT(governor.GetScale(), 1.0f);
  for (int i = 0; i < RenderScaleSettings{}.slowFrames - 1; ++i) governor.OnFrame(kSlow / 1000.0f);
  governor.Reset();
  EXPECT_EQ(governor.GetScale(), 1.0f);
  governor.OnFrame(kSlow / 1000.0f);  // would have ended the run before the reset
  EXPECT_EQ(governor.GetScale(), 1.0f);
}

}  // namespace
}  // namespace platform
