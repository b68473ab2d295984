#pragma once
// The earthquake's effect, placed in the scene and shown while a quake lasts: dust billowing off
// the ground all over the shaken area, rubble jumping from it and a haze hanging over it.

#include "platform/geometry/mesh.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// The quake over the world box `area` (where its blasts go off), standing on the ground under
/// it, hidden: child 0 "Ground Dust", 1 "Rubble", 2 "Haze".
platform::GameObject& BuildQuakeEffect(platform::GameObject& parent, const platform::Bounds& area);

}  // namespace content
