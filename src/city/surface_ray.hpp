#pragma once
// Where a line of sight meets the city as the player sees it. A floor's collider is the shape of
// the fragments still in it, and glass has none: a ray through a glass facade would go on to the
// slab inside, metres behind what the player tapped. So the glass of every intact floor of the
// map in play counts too, as the box its window mesh spans, met in the window's own frame. The
// colliders stay as they are: they decide how the city breaks.

#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/physics/raycast_hit.hpp"

namespace platform {
class PhysicsWorld;
}

namespace city {

class FloorControl;

/// Where the ray from `origin` along the unit `direction` enters the glass of `floor` within
/// `maxDistance` (point, outward normal, distance; the floor's holder, collider and body as what
/// was hit); false when the floor is not intact with its glass shown, when the ray misses the
/// glass, or when it starts inside it.
bool RaycastFacade(const FloorControl& floor, platform::Vec3 origin, platform::Vec3 direction, float maxDistance,
                   platform::RaycastHit& hit);

/// The nearest hit of the ray within `maxDistance` on the layers of `mask`: on a collider, or, when
/// `mask` holds the floors' layer, on the glass of an intact floor of the map in play; false when
/// it meets neither.
bool RaycastSurface(platform::PhysicsWorld& physics, platform::Vec3 origin, platform::Vec3 direction,
                    platform::RaycastHit& hit, float maxDistance, std::uint32_t mask);

}  // namespace city
