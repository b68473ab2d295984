#pragma once
// The tornado, copies of the template at kTornadoPath. Its object stands at the foot of the storm
// cloud it hangs from and its funnel reaches kTornadoHeight straight down from there, so a
// tornado set down at that height touches the ground, and what its trap pulls toward it flies up
// the funnel into the cloud. It has no colliders, so the sweeps cast down from it pass through.

namespace platform {
class GameObject;
}

namespace content {

/// Resource path of a tornado.
inline constexpr const char* kTornadoPath = "Traps/Tornado";
/// How far the funnel reaches below the tornado's object.
inline constexpr float kTornadoHeight = 60.0f;

/// Builds a tornado into `root`: child 0 "Funnel" (on the vertical axis, spun by its trap; it has
/// no children of its own, only the debris it catches), 1 "Cloud", 2 "Wind" (wisps rising up the
/// funnel), 3 "Debris" and 4 "Dust Skirt" (at its foot).
void BuildTornadoInto(platform::GameObject& root);

}  // namespace content
