#pragma once
// Engine systems (input, physics, rendering, saving) hook into the frame at fixed points.

namespace platform {

/// A world-wide service called at fixed points of every frame, in the order systems were added.
class System {
 public:
  virtual ~System() = default;
  /// Start of the frame, before physics: input is read here.
  virtual void BeginFrame() {}
  /// One fixed physics step of `dt` seconds; contact notifications go out from here.
  virtual void FixedStep(float /*dt*/) {}
  /// End of the frame, after every per-frame hook and sequence: drawing and deferred saves.
  virtual void EndFrame() {}
};

}  // namespace platform
