#pragma once
// The plane a plane trap flies, in the shape the plane trap expects: the root carries the rigid
// body; child 0 ("Pieces") holds the pre-cut pieces (nose, front and rear fuselage, tail cone,
// left and right wing, fin, left and right tailplane) and, last, the whole-plane model, which
// draws the plane in one mesh, meets the world with one box per piece, and glows at its engines.
// Its nose is its forward axis (+Z): the plane trap turns it to face where it flies and pushes it
// forward.

#include "content/models/trap_plane_shapes.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// Layer of a trap plane and its whole model: the default layer, which meets the ground, the
/// floors, loose debris, cars and ambient planes, everything a plane should burst on.
inline constexpr int kTrapPlaneLayer = 0;
/// Layer of the pieces while the plane is whole (and after every return to its pool).
inline constexpr int kTrapPlanePiecesLayer = 27;

/// Builds a plane of `kind` under `parent`, hidden until its trap launches it; the plane object.
platform::GameObject& BuildTrapPlane(platform::GameObject& parent, TrapPlaneKind kind);

}  // namespace content
