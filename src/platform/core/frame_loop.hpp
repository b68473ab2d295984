#pragma once
// Runs a world frame after frame: at a fixed frame time (tests, headless runs) or paced to the
// clock's target frame rate with measured frame times (the desktop game). A measured frame runs at
// most a few physics steps: when the machine falls behind, game time slows instead of each slow
// frame asking for more steps than the last (which would only make the next frame slower still).

#include <cstdint>
#include <functional>

namespace platform {

class World;

/// Physics steps a measured frame runs at most.
inline constexpr int kMaxStepsPerFrame = 3;

/// The game time a frame that took `measured` seconds advances by, with physics steps of
/// `fixedStep` seconds: never more than kMaxStepsPerFrame steps.
[[nodiscard]] float CappedFrameTime(float measured, float fixedStep);

struct FrameLoopSettings {
  /// Stop after this many frames; negative runs until the world quits.
  std::int64_t frames = -1;
  /// Fixed frame time in seconds (stepped as given); zero measures real time, caps it with
  /// CappedFrameTime and paces to the target frame rate.
  float fixedDt = 0.0f;
  /// Turns each frame's time (the fixed one, or the measured one capped) into the time stepped:
  /// a recording notes it, a replay gives back the recorded one. Null steps it as it is.
  std::function<float(float)> frameTime;
  /// Called before each frame (input pumping, scripted events); returning false quits.
  std::function<bool()> beforeFrame;
};

/// Steps `world` until the frame count is reached or it quits; returns the frames run.
/// OnQuit runs on every live component at the end, whichever way the loop stopped.
std::int64_t RunFrameLoop(World& world, const FrameLoopSettings& settings);

}  // namespace platform
