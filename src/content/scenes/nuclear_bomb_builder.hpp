#pragma once
// The nuclear bomb: the bomb that falls from above the tapped point, and its blast effect.

namespace platform {
class Scene;
}  // namespace platform

namespace traps {
class TrapFrame;
}  // namespace traps

namespace content {

class TrapTuning;

/// Builds the nuclear bomb into `scene`; its record gives the bomb's mass and the effect.
traps::TrapFrame& BuildNuclearBomb(platform::Scene& scene, TrapTuning& tuning);

}  // namespace content
