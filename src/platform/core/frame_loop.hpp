#pragma once
// Runs a world frame after frame: at a fixed frame time (tests, headless runs) or paced to the
// clock's target frame rate with measured frame times (the desktop game).

#include <cstdint>
#include <functional>

namespace platform {

class World;

struct FrameLoopSettings {
  /// Stop after this many frames; negative runs until the world quits.
  std::int64_t frames = -1;
  /// Fixed frame time in seconds; zero measures real time and paces to the target frame rate.
  float fixedDt = 0.0f;
  /// Called before each frame (input pumping, scripted events); returning false quits.
  std::function<bool()> beforeFrame;
};

/// Steps `world` until the frame count is reached or it quits; returns the frames run.
/// OnQuit runs on every live component at the end, whichever way the loop stopped.
std::int64_t RunFrameLoop(World& world, const FrameLoopSettings& settings);

}  // namespace platform
