/*
 * Steps a World frame by frame until a limit, a quit or beforeFrame ends the loop, then calls
 * Quit. Unless the frame time is fixed, it measures each frame and sleeps to hold the target rate.
 */
#include "platform/core/frame_loop.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/world.hpp"

namespace platform {

float CappedFrameTime(float measured, float fixedStep) {
  // With a fixed step of 0.02 s, a measured 0.5 s becomes 3 * 0.02 = 0.06 s; the excess is
  // dropped, not carried over.
  return std::min(measured, static_cast<float>(kMaxStepsPerFrame) * fixedStep);
}

std::int64_t RunFrameLoop(World& world, const FrameLoopSettings& settings) {
  using Steady = std::chrono::steady_clock;
  std::int64_t frames = 0;
  Steady::time_point last = Steady::now();
  while (!world.IsQuitting() && (settings.frames < 0 || frames < settings.frames)) {
    if (settings.beforeFrame && !settings.beforeFrame()) break;
    float dt = settings.fixedDt;
    if (dt <= 0.0f) {
      const Steady::time_point now = Steady::now();
      dt = CappedFrameTime(std::chrono::duration<float>(now - last).count(), world.GetClock().GetFixedDeltaTime());
      last = now;
    }
    world.Step(settings.frameTime ? settings.frameTime(dt) : dt);
    ++frames;
    if (settings.fixedDt <= 0.0f) {
      // Sleep off what is left of this frame's share of a second.
      const auto budget = std::chrono::duration<double>(1.0 / world.GetClock().GetTargetFrameRate());
      // `last` dates from just before the step: at 50 frames per second a 5 ms step leaves 15 ms.
      const auto spent = Steady::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  world.Quit();
  return frames;
}

}  // namespace platform
