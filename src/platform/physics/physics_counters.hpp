#pragma once
// The physics figures shown by the debug overlay and printed by the benchmarks.

#include <cstddef>

namespace platform {

struct PhysicsCounters {
  /// Rigid bodies taking part in physics now.
  std::size_t bodies = 0;
  /// Dynamic bodies awake after the last step.
  std::size_t awakeBodies = 0;
  /// Touching collider pairs after the last step (triggers included).
  std::size_t contacts = 0;
  /// Objects moved by game code whose poses were passed to the simulation for the last step.
  std::size_t syncedTransforms = 0;
  /// Queries asked during the last complete frame.
  std::size_t queriesPerFrame = 0;
  /// Physics steps run during the last complete frame.
  std::size_t stepsPerFrame = 0;
  /// Wall-clock milliseconds those steps took.
  double stepMilliseconds = 0.0;
};

}  // namespace platform
