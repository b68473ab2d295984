#pragma once
// The hailstorm's ice ball, copies of the template at kIceBallPath: a lump of ice that falls at
// the velocity its trap throws it with, under gravity. It has no collider, so the overlap tests
// that make it burst never find the ball itself.

namespace platform {
class GameObject;
}

namespace content {

/// Resource path of an ice ball.
inline constexpr const char* kIceBallPath = "Traps/Ice Ball";
/// Radius of the ball at scale 1; as the contact radius per unit of scale, a ball bursts where
/// it is seen to touch.
inline constexpr float kIceBallRadius = 0.5f;

/// Builds an ice ball into `root`: the falling body on the root; child 0 "Ice", 1 "Frost Trail".
void BuildIceBallInto(platform::GameObject& root);

}  // namespace content
