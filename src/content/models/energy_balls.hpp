#pragma once
// The energy balls the flyer and the UFO fire; RegisterMonsterModels makes templates of them at
// these paths, to fill their pools with.

#include <cstddef>

namespace platform {
class GameObject;
}

namespace content {

/// Monster05's spit: a glowing ball with a rigid body (no gravity) that flies by its velocity.
inline constexpr const char* kEnergyBallPath = "Bullets/Energy Ball";
/// The UFO's shot: a glowing ball its controller moves straight to its target.
inline constexpr const char* kUfoEnergyBallPath = "Bullets/UFO Energy Ball";
/// Child of Monster05's ball a step ahead along its forward: its hit test looks toward it.
inline constexpr std::size_t kAimChild = 0;

/// Builds Monster05's ball into `root`.
void BuildEnergyBall(platform::GameObject& root);
/// Builds the UFO's ball into `root`.
void BuildUfoEnergyBall(platform::GameObject& root);

}  // namespace content
