#pragma once
// The plane crash: its pool of planes, flown from just in front of the camera into the tapped
// building, and its home-screen crashes into map 0.

namespace platform {
class Scene;
}  // namespace platform

namespace traps {
class TrapFrame;
}  // namespace traps

namespace content {

class TrapTuning;

/// Builds the plane crash and its pool into `scene`; its record gives the pool, the plane model,
/// the flight speed, the home target and the planes' own values.
traps::TrapFrame& BuildPlaneCrash(platform::Scene& scene, TrapTuning& tuning);

}  // namespace content
