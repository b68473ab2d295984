#pragma once
// The UFO: a spinning saucer with a rigid body (no gravity, gliding at its own height), and no
// animator. Its children, in order:
//   0 "Saucer"    the hull, dome and lights
//   1 "Direction" a point straight under it: the beam runs from the UFO toward it
//   2 "Suction"   the beam's effects, one per child: a cone of light and sparks rising from the
//                 ground, still until the beam is switched on.

#include <cstddef>

namespace platform {
class GameObject;
}

namespace content {

/// Child of the UFO with its hull.
inline constexpr std::size_t kSaucerChild = 0;
/// Child of the UFO that sets the beam's direction.
inline constexpr std::size_t kDirectionChild = 1;
/// Child of the UFO holding the beam's effects.
inline constexpr std::size_t kSuctionChild = 2;
/// How far below the UFO the beam's light reaches: the height above the street it is drawn for.
inline constexpr float kUfoBeamReach = 30.0f;

/// Builds the UFO under `parent`, hidden; the UFO.
platform::GameObject& BuildUfo(platform::GameObject& parent);

}  // namespace content
