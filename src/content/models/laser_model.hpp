#pragma once
// The laser beam, placed in the scene: a glowing column that stands where its object stands and
// reaches straight down from it, so its trap slides it across the city at one height.

namespace platform {
class GameObject;
}

namespace content {

/// The beam under `parent`, hidden, `height` above the parent and reaching down to it: child 0
/// "Core", 1 "Halo" (glowing columns), 2 "Stream" (light pouring down), 3 "Sparks" and 4 "Glow"
/// (where it burns, at its foot).
platform::GameObject& BuildLaserBeam(platform::GameObject& parent, float height);

}  // namespace content
