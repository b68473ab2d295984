#pragma once
// The weather of the storm traps, placed in the scene: the thunderstorm and the hailstorm. Each
// is one object, shown while its storm lasts: a bank of clouds over the storm's area and what
// falls from them down to the ground.

#include "platform/geometry/mesh.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// The thunderstorm over the world box `area` (where its bolts strike), its clouds at world
/// height `cloudHeight`, hidden: child 0 "Clouds", 1 "Rain", 2 "Murk", 3 "Sheet Lightning".
platform::GameObject& BuildThunderstorm(platform::GameObject& parent, const platform::Bounds& area, float cloudHeight);
/// The hailstorm over the world box `area`, its clouds at world height `cloudHeight`, hidden:
/// child 0 "Clouds", 1 "Hail", 2 "Murk", 3 "Snow".
platform::GameObject& BuildHailstorm(platform::GameObject& parent, const platform::Bounds& area, float cloudHeight);

}  // namespace content
